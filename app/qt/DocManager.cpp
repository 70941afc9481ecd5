// The document manager: document windows in the MDI area, the file dialogs and the save question.
#include "app/qt/DocManager.h"

#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <array>

#include "app/qt/FileDialog.h"
#include "app/qt/MdiLayout.h"
#include "app/qt/Trace.h"
#include "app/qt/UiText.h"
#include "dialogs/qt/MessageBox.h"
#include "editor/FileMessages.h"
#include "editor/LineEndings.h"
#include "editor/QuenDoc.h"
#include "editor/QuenView.h"
#include "editor/RecoveryOffer.h"
#include "editor/TextDifference.h"
#include "editor/TextModel.h"
#include "editor/qt/DocumentWindow.h"
#include "framework/RecentFileList.h"
#include "framework/RecoveryStore.h"
#include "framework/Settings.h"
#include "resources/SettingsTable.h"
#include "resources/Strings.h"

using namespace orvane;

namespace {

QString FromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}
std::string ToPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The first line of a message, for the trace.
QString FirstLine(std::string_view text) {
    return QString::fromUtf8(text.substr(0, text.find('\n')));
}

}  // namespace

DocManager::DocManager(QMdiArea& area, DialogRunner& dialogs, FileStore& files, RecentFileList& recentFiles,
                       const PageSetup& pageSetup, QWidget* dialogParent)
    : m_area(area),
      m_dialogs(dialogs),
      m_files(files),
      m_recentFiles(recentFiles),
      m_pageSetup(pageSetup),
      m_dialogParent(dialogParent) {
    // Queued: the questions are asked once the activation has finished, outside Qt's own handling.
    connect(&m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (window)
            QMetaObject::invokeMethod(
                this, [this] { CheckActiveDocument(true); }, Qt::QueuedConnection);
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            QMetaObject::invokeMethod(
                this, [this] { CheckActiveDocument(true); }, Qt::QueuedConnection);
    });
    // A check put off while a modal window was up runs once the focus is back from it.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (m_checkPutOff && !QApplication::activeModalWidget())
            QMetaObject::invokeMethod(
                this, [this] { CheckActiveDocument(true); }, Qt::QueuedConnection);
    });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DocManager::FileChanged);
    connect(this, &DocManager::documentsChanged, this, [this] { WatchFiles(); });
    m_recoveryTick.setInterval(kRecoveryTickMs);
    connect(&m_recoveryTick, &QTimer::timeout, this, [this] {
        for (DocumentWindow* window : Windows()) window->Document().RecoveryTick();
    });
    m_recoveryTick.start();
}

DocumentWindow* DocManager::CreateWindow() {
    auto* window = new DocumentWindow(*this, m_dialogs, m_pageSetup);
    window->SetCloseGuard([this](CQuenDoc& doc) { return SaveModified(doc); });
    connect(window, &DocumentWindow::commandStateChanged, this, &DocManager::commandStateChanged);
    connect(window, &DocumentWindow::statusMessage, this, &DocManager::statusMessage);
    connect(window, &QObject::destroyed, this, &DocManager::documentsChanged, Qt::QueuedConnection);
    return window;
}

// A new window opens maximized when the active one is, or when it is the first.
void DocManager::Show(DocumentWindow* window) {
    QMdiSubWindow* active = m_area.activeSubWindow();
    const bool maximized = !active || active->isMaximized();
    m_area.addSubWindow(window);
    PlaceNewWindow(m_area, *window);
    window->UpdateTitle();
    if (maximized)
        window->showMaximized();
    else
        window->show();
    window->FocusText();
    emit documentsChanged();
}

DocumentWindow* DocManager::OnFileNew() {
    DocumentWindow* window = CreateWindow();
    CQuenDoc& doc = window->Document();
    if (!doc.OnNewDocument()) {
        delete window;
        ShowFileMessage(LoadString(IDS_FAILED_TO_CREATE_DOC));
        return nullptr;
    }
    doc.SetTitle(std::string(DocumentStringField(1)) + std::to_string(++m_nUntitledCount));
    Show(window);
    return window;
}

void DocManager::OnFileOpen() {
    const auto* active = qobject_cast<DocumentWindow*>(m_area.currentSubWindow());
    const QString document = active ? FromPath(active->Document().GetPathName()) : QString();
    if (const auto chosen = ChooseFile(FileDialogKind::Open, document, {})) OpenDocumentFile(ToPath(*chosen));
}

std::optional<QString> DocManager::ChooseFile(FileDialogKind kind, const QString& document,
                                              const QString& initial) {
    const auto chosen = RunFileDialog(m_dialogParent, kind, StartFolder(document, m_lastFolder), initial);
    if (chosen) m_lastFolder = QFileInfo(*chosen).absolutePath();
    return chosen;
}

DocumentWindow* DocManager::OpenDocumentFile(const std::string& path) {
    const QString canonical = QFileInfo(FromPath(path)).canonicalFilePath();
    for (DocumentWindow* window : Windows()) {
        if (!canonical.isEmpty() &&
            QFileInfo(FromPath(window->Document().GetPathName())).canonicalFilePath() == canonical) {
            m_area.setActiveSubWindow(window);
            return window;
        }
    }
    DocumentWindow* window = CreateWindow();
    CQuenDoc& doc = window->Document();
    if (!doc.OnOpenDocument(path)) {
        delete window;
        return nullptr;
    }
    doc.SetPathName(ToPath(QFileInfo(FromPath(path)).absoluteFilePath()));
    Show(window);
    WarnIfEditedElsewhere(path);
    return window;
}

void DocManager::WarnIfEditedElsewhere(const std::string& path) {
    if (!m_recovery) return;
    const QString canonical = QFileInfo(FromPath(path)).canonicalFilePath();
    for (const recovery::RecoveryStore::Entry& entry : m_recovery->List(true)) {
        const recovery::JournalHeader& header = entry.scan.header;
        if (!entry.live || entry.own || !entry.scan.valid || header.untitled) continue;
        if (QFileInfo(FromPath(header.path)).canonicalFilePath() != canonical) continue;
        const QString text =
            Str(IDS_RECOVERY_EDITED_ELSEWHERE).arg(FromPath(path), QString::number(header.pid));
        Trace("message " + text);
        ShowMessageBox(m_dialogParent, text.toStdString(), MessageIcon::Warning);
        return;
    }
}

DocumentWindow* DocManager::OpenRecovered(const RecoveryRow& row) {
    const std::optional<std::string> text = RecoveredText(row, m_files);
    DocumentWindow* window = nullptr;
    if (text && row.into == RecoverInto::File) window = RecoverIntoFile(row.header.path, *text);
    if (text && !window) window = RecoverIntoUntitled(row, *text);
    if (!window) {
        ShowFileMessage(FormatMessage1(LoadString(IDS_RECOVERY_FAILED), row.name));
        return nullptr;
    }
    // The text is in the document's own journal, on the disk, before the one it came from goes:
    // at no moment does neither hold it. Where it could not be written (a full disk), the old
    // journal stays and is offered again; with recovery turned off nothing is to be kept.
    const bool journaled = window->Document().FlushRecovery();
    if (m_recovery && (journaled || !Recovery())) m_recovery->RemoveJournal(row.journal);
    return window;
}

DocumentWindow* DocManager::RecoverIntoFile(const std::string& path, std::string_view text) {
    const QString canonical = QFileInfo(FromPath(path)).canonicalFilePath();
    for (DocumentWindow* open : Windows())
        if (QFileInfo(FromPath(open->Document().GetPathName())).canonicalFilePath() == canonical &&
            open->Document().IsModified())
            return nullptr;  // its own changes are not mixed with the kept ones
    DocumentWindow* window = OpenDocumentFileQuietly(path);
    if (!window || window->Document().IsModified()) return nullptr;
    // Only what differs is replaced: the rest keeps its place, and Undo gives the file's text.
    TextModel& model = window->View().GetTextModel();
    const std::string_view now = model.TextView();
    const auto [head, tail] = CommonEndsOf(now, text);
    const std::size_t end = now.size() - tail;
    model.BeginUndoGroup();
    model.ReplaceRange(head, end, text.substr(head, text.size() - head - tail));
    model.EndUndoGroup();
    model.SetSelection(text.size() - tail, text.size() - tail, false);
    return window;
}

DocumentWindow* DocManager::RecoverIntoUntitled(const RecoveryRow& row, std::string_view text) {
    DocumentWindow* window = CreateWindow();
    CQuenDoc& doc = window->Document();
    CQuenView& view = window->View();
    // A new document without the skeleton, whose dialogs would ask about a text not wanted here.
    if (!doc.OnNewDocument(false)) {
        delete window;
        return nullptr;
    }
    TextModel& model = view.GetTextModel();
    const std::uint8_t kind = row.header.lineEndings;
    model.SetEncoding(row.header.encoding);
    model.LoadNewText(kind <= std::uint8_t(LineEndings::Mixed) ? LineEndings(kind) : LineEndings::Crlf);
    doc.SetTitle(std::string(DocumentStringField(1)) + std::to_string(++m_nUntitledCount));
    Show(window);
    model.BeginUndoGroup();
    model.ReplaceRange(0, 0, text);
    model.EndUndoGroup();
    model.SetSelection(0, 0, false);
    return window;
}

DocumentWindow* DocManager::OpenDocumentFileQuietly(const std::string& path) {
    m_quiet = true;
    DocumentWindow* window = OpenDocumentFile(path);
    m_quiet = false;
    return window;
}

DocumentWindow* DocManager::ActiveWindow() const {
    return qobject_cast<DocumentWindow*>(m_area.currentSubWindow());
}

void DocManager::Activate(DocumentWindow* window) {
    m_area.setActiveSubWindow(window);
    window->FocusText();
}

std::optional<std::string> DocManager::AskSaveAsPath(const CQuenDoc& doc) {
    const QString path = FromPath(doc.GetPathName());
    const auto chosen = ChooseFile(FileDialogKind::SaveAs, path,
                                   path.isEmpty() ? QString::fromStdString(doc.GetTitle()) : path);
    if (!chosen) return std::nullopt;
    return ToPath(*chosen);
}

void DocManager::ShowFileMessage(std::string_view message) {
    if (m_quiet) return;
    Trace("message " + FirstLine(message));
    ShowMessageBox(m_dialogParent, message, MessageIcon::Warning);
}

DiskAnswer DocManager::AskAboutDiskFile(const CQuenDoc& doc, DiskQuestion question) {
    const std::string text = DiskQuestionText(question, doc.GetPathName());
    Trace("question " + FirstLine(text));
    if (question == DiskQuestion::ReloadChanged) {
        const std::array<std::string_view, 2> captions = {LoadString(IDS_BUTTON_RELOAD),
                                                          LoadString(IDS_BUTTON_KEEP)};
        return ShowChoiceBox(m_dialogParent, text, MessageIcon::Question, captions, 0, 1) == 0
                   ? DiskAnswer::Reload
                   : DiskAnswer::Keep;
    }
    // Enter, Escape and the close box all leave the file alone.
    constexpr std::array<DiskAnswer, 3> answers = {DiskAnswer::Overwrite, DiskAnswer::SaveAs,
                                                   DiskAnswer::Keep};
    const std::array<std::string_view, 3> captions = {
        LoadString(IDS_BUTTON_OVERWRITE), LoadString(IDS_BUTTON_SAVE_AS), LoadString(IDS_BUTTON_CANCEL)};
    return answers[ShowChoiceBox(m_dialogParent, text, MessageIcon::Warning, captions, 2, 2)];
}

void DocManager::CheckActiveDocument(bool activated) {
    auto* window = qobject_cast<DocumentWindow*>(m_area.activeSubWindow());
    if (!window || m_checking) return;
    // Not over another modal window (the credits box, a dialog): once it has closed.
    m_checkPutOff = QApplication::activeModalWidget() != nullptr;
    if (m_checkPutOff) return;
    // An inactive program asks nothing: it checks when it gets the focus back.
    if (QGuiApplication::applicationState() != Qt::ApplicationActive) return;
    m_checking = true;
    // The window may close while its question is open (not by the question itself, but by
    // whatever else runs in the box's event loop): it is looked up again afterwards.
    QPointer<DocumentWindow> checked(window);
    window->Document().CheckDiskFile();
    m_checking = false;
    if (!checked) return;
    // The file at its path may be another one now (replaced by a rename): watch that one.
    WatchFiles(FromPath(checked->Document().GetPathName()));
    emit commandStateChanged();
    if (activated && checked->Document().IsReadOnly())
        emit statusMessage(QString::fromUtf8(
            FormatMessage1(LoadString(IDS_READ_ONLY_STATUS), checked->Document().GetTitle()).c_str()));
}

void DocManager::WatchFiles(const QString& fresh) {
    // Only the differences are applied: with many documents open, removing and adding every watch
    // on each activation would cost two system calls a file each time.
    QSet<QString> wanted;
    for (DocumentWindow* window : Windows()) {
        const std::string& path = window->Document().GetPathName();
        if (!path.empty()) wanted.insert(FromPath(path));
    }
    const QStringList watched = m_watcher.files();
    QStringList gone;
    for (const QString& path : watched)
        if (!wanted.contains(path) || path == fresh) gone << path;
    if (!gone.isEmpty()) m_watcher.removePaths(gone);
    const QSet<QString> kept(watched.begin(), watched.end());
    QStringList added;
    for (const QString& path : wanted)
        if ((!kept.contains(path) || path == fresh) && QFileInfo::exists(path)) added << path;
    if (!added.isEmpty()) m_watcher.addPaths(added);
}

void DocManager::FileChanged(const QString& path) {
    // After a replacement by rename the watch is on the old file, or gone: watch the new one.
    m_watcher.removePath(path);
    if (QFileInfo::exists(path)) m_watcher.addPath(path);
    auto* window = qobject_cast<DocumentWindow*>(m_area.activeSubWindow());
    if (window && FromPath(window->Document().GetPathName()) == path)
        QMetaObject::invokeMethod(
            this, [this] { CheckActiveDocument(false); }, Qt::QueuedConnection);
}

void DocManager::DocumentTitleChanged(CQuenDoc& doc) {
    if (DocumentWindow* window = WindowOf(doc)) window->UpdateTitle();
    emit documentsChanged();
}

void DocManager::AddToRecentFileList(const std::string& path) {
    m_recentFiles.Add(path);
}

void DocManager::CloseDocument(CQuenDoc& doc) {
    if (DocumentWindow* window = WindowOf(doc)) window->close();
}

bool DocManager::SaveModified(CQuenDoc& doc) {
    if (!doc.IsModified()) return true;
    // The changes are on the disk before the question, whatever the answer meets.
    doc.FlushRecovery();
    const std::string question = FormatMessage1(LoadString(IDS_ASK_TO_SAVE), doc.GetTitle());
    switch (ShowMessageBox(m_dialogParent, question, MessageIcon::Question, MessageButtons::YesNoCancel)) {
        case MessageAnswer::Yes:
            return doc.DoFileSave();
        case MessageAnswer::No:
            return true;
        default:
            return false;
    }
}

bool DocManager::SaveAllModified() {
    for (DocumentWindow* window : Windows())
        if (!SaveModified(window->Document())) return false;
    return true;
}

void DocManager::CloseAllDocuments() {
    for (DocumentWindow* window : Windows()) window->CloseNow();
}

std::vector<DocumentWindow*> DocManager::Windows() const {
    std::vector<DocumentWindow*> windows;
    for (QMdiSubWindow* sub : m_area.subWindowList())
        if (auto* window = qobject_cast<DocumentWindow*>(sub)) windows.push_back(window);
    return windows;
}

recovery::RecoveryStore* DocManager::Recovery() {
    return SettingIsOn(m_settings, settings::kKeepRecovery) ? m_recovery : nullptr;
}

DocumentWindow* DocManager::WindowOf(const CQuenDoc& doc) const {
    for (DocumentWindow* window : Windows())
        if (&window->Document() == &doc) return window;
    return nullptr;
}
