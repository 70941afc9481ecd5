// View > Preview in Browser: the active document in the desktop's web browser.
#include "app/qt/BrowserPreview.h"

#include <sys/stat.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <vector>

#include "app/qt/MainFrame.h"
#include "dialogs/qt/MessageBox.h"
#include "editor/FileMessages.h"
#include "editor/PreviewCopy.h"
#include "editor/QuenDoc.h"
#include "editor/QuenView.h"
#include "editor/TextModel.h"
#include "editor/qt/DocumentWindow.h"
#include "resources/CommandIds.h"
#include "resources/Strings.h"

using namespace orvane;

namespace {

// The number of a window's directory among the session's copies, kept on the window itself so that
// it ends with the window.
constexpr char kCopyNumber[] = "orvanePreviewCopy";

BrowserPreview::UrlOpener& Opener() {
    static BrowserPreview::UrlOpener opener;
    return opener;
}

QUrl UrlOfPath(const std::string& path) {
    return QUrl::fromEncoded(QByteArray::fromStdString(FileUrl(path)), QUrl::StrictMode);
}

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

BrowserPreview::~BrowserPreview() {
    // Only the shell that waits for an opener ends here: the opener, and a browser it runs, go on.
    for (const QPointer<QProcess>& process : m_openers) {
        if (!process) continue;
        process->disconnect();
        process->kill();
        process->waitForFinished(1000);
        delete process.data();
    }
    if (!m_directory.empty())
        QDir(QFile::decodeName(QByteArray::fromStdString(m_directory))).removeRecursively();
}

void BrowserPreview::SetUrlOpener(UrlOpener opener) {
    Opener() = std::move(opener);
}

bool BrowserPreview::QueryCommand(CommandId id, CommandState& state) const {
    if (id != ID_VIEW_PREVIEW) return false;
    state.enabled = m_frame.ActiveDocumentWindow() != nullptr;
    return true;
}

bool BrowserPreview::ExecuteCommand(CommandId id) {
    if (id != ID_VIEW_PREVIEW) return false;
    OnViewPreview();
    return true;
}

void BrowserPreview::OnViewPreview() {
    DocumentWindow* window = m_frame.ActiveDocumentWindow();
    if (!window) return;
    const CQuenDoc& doc = window->Document();
    std::string path = doc.GetPathName();
    if (path.empty() || doc.IsModified()) {
        std::optional<std::string> copy = WriteCopy(*window);
        if (!copy) return;
        path = std::move(*copy);
    }
    Open(UrlOfPath(path), doc.GetTitle());
}

void BrowserPreview::ShowNoBrowser(const std::string& title) {
    ShowMessageBox(&m_frame, FormatMessage1(LoadString(IDS_PREVIEW_NO_BROWSER), title), MessageIcon::Warning);
}

void BrowserPreview::Open(const QUrl& url, const std::string& title) {
    if (Opener()) {
        if (!Opener()(url)) ShowNoBrowser(title);
        return;
    }
    // Qt starts xdg-open and counts that as success, so on a desktop with no browser at all the
    // user would see nothing. A shell that waits for xdg-open brings its status back instead: not
    // zero when it found no way to open the file or the way it found failed. The shell is the only
    // child of this program, so ending the program ends the wait, never xdg-open or its browser.
    const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
    if (xdgOpen.isEmpty()) {
        if (!QDesktopServices::openUrl(url)) ShowNoBrowser(title);
        return;
    }
    auto* process = new QProcess(&m_frame);
    process->setProgram("/bin/sh");
    process->setArguments({"-c", "\"$0\" \"$1\" </dev/null >/dev/null 2>&1 & wait $!", xdgOpen,
                           url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    m_openers.removeAll(nullptr);
    m_openers.push_back(process);
    QObject::connect(process, &QProcess::finished, process,
                     [this, process, title](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status == QProcess::NormalExit && code != 0) ShowNoBrowser(title);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [this, process, title](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         process->deleteLater();
                         ShowNoBrowser(title);
                     });
    process->start();
}

FileError BrowserPreview::CopyDirectory(DocumentWindow& window, std::string& directory) {
    if (m_directory.empty()) {
        // mkdtemp makes it 0700: the copies hold the user's unsaved text.
        // TMPDIR as it stands: QDir::tempPath() turns a missing one into an empty path, which would
        // put the copies at the root of the file system.
        const char* tmp = std::getenv("TMPDIR");
        directory = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvane-preview-XXXXXX";
        std::vector<char> name(directory.begin(), directory.end());
        name.push_back('\0');
        if (!::mkdtemp(name.data())) return FileErrorFromErrno(errno, true);
        m_directory = name.data();
    }
    bool numbered = false;
    int number = window.property(kCopyNumber).toInt(&numbered);
    if (!numbered) {
        number = ++m_windows;
        window.setProperty(kCopyNumber, number);
    }
    directory = m_directory + "/" + std::to_string(number);
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) return FileErrorFromErrno(errno, true);
    return FileError::None;
}

std::optional<std::string> BrowserPreview::WriteCopy(DocumentWindow& window) {
    const CQuenDoc& doc = window.Document();
    std::string path;
    FileError error = CopyDirectory(window, path);
    if (error == FileError::None) {
        path += "/" + PreviewFileName(doc.GetTitle());
        // A titled document's relative links still resolve against its own directory.
        const std::string& own = doc.GetPathName();
        const std::string base = own.empty() ? std::string() : DirectoryFileUrl(DirectoryOf(own));
        try {
            error = m_files.Write(path, PreviewCopyText(window.View().GetTextModel().TextView(), base));
        } catch (const std::exception&) {
            error = FileError::Other;  // no memory for the copy's text
        }
    }
    if (error == FileError::None) return path;
    ShowMessageBox(&m_frame, FileErrorMessage(error, true, path), MessageIcon::Warning);
    return std::nullopt;
}
