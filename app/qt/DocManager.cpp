// The document manager: document windows in the MDI area, the file dialogs and the save question.
#include "app/qt/DocManager.h"

#include <QFileInfo>
#include <QMdiArea>

#include "app/qt/FileDialog.h"
#include "dialogs/qt/MessageBox.h"
#include "editor/FileMessages.h"
#include "editor/QuenDoc.h"
#include "editor/qt/DocumentWindow.h"
#include "framework/RecentFileList.h"
#include "resources/Strings.h"

using namespace orvane;

namespace {

QString FromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}
std::string ToPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

DocManager::DocManager(QMdiArea& area, DialogRunner& dialogs, FileStore& files, RecentFileList& recentFiles,
                       const PageSetup& pageSetup, QWidget* dialogParent)
    : m_area(area),
      m_dialogs(dialogs),
      m_files(files),
      m_recentFiles(recentFiles),
      m_pageSetup(pageSetup),
      m_dialogParent(dialogParent) {}

DocumentWindow* DocManager::CreateWindow() {
    auto* window = new DocumentWindow(*this, m_dialogs, m_pageSetup);
    window->SetCloseGuard([this](CQuenDoc& doc) { return SaveModified(doc); });
    connect(window, &DocumentWindow::commandStateChanged, this, &DocManager::commandStateChanged);
    connect(window, &QObject::destroyed, this, &DocManager::documentsChanged, Qt::QueuedConnection);
    return window;
}

// A new window opens maximized when the active one is, or when it is the first.
void DocManager::Show(DocumentWindow* window) {
    QMdiSubWindow* active = m_area.activeSubWindow();
    const bool maximized = !active || active->isMaximized();
    m_area.addSubWindow(window);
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
    return window;
}

std::optional<std::string> DocManager::AskSaveAsPath(const CQuenDoc& doc) {
    const QString path = FromPath(doc.GetPathName());
    const auto chosen = ChooseFile(FileDialogKind::SaveAs, path,
                                   path.isEmpty() ? QString::fromStdString(doc.GetTitle()) : path);
    if (!chosen) return std::nullopt;
    return ToPath(*chosen);
}

void DocManager::ShowFileMessage(std::string_view message) {
    ShowMessageBox(m_dialogParent, message, MessageIcon::Warning);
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

DocumentWindow* DocManager::WindowOf(const CQuenDoc& doc) const {
    for (DocumentWindow* window : Windows())
        if (&window->Document() == &doc) return window;
    return nullptr;
}
