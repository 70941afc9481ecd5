// View > Preview in Browser: the active document in the desktop's web browser.
#include "app/qt/BrowserPreview.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <vector>

#include "app/qt/MainFrame.h"
#include "app/qt/UrlOpener.h"
#include "dialogs/qt/MessageBox.h"
#include "editor/FileMessages.h"
#include "editor/PreviewCopy.h"
#include "editor/QuenDoc.h"
#include "editor/QuenView.h"
#include "editor/TextModel.h"
#include "editor/qt/DocumentWindow.h"
#include "framework/PosixFileStore.h"
#include "resources/Strings.h"

using namespace orvane;

namespace {

// The number of a window's directory among the session's copies, kept on the window itself so that
// it ends with the window.
constexpr char kCopyNumber[] = "orvanePreviewCopy";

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
    if (!m_directory.empty())
        QDir(QFile::decodeName(QByteArray::fromStdString(m_directory))).removeRecursively();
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
    m_urls.Open(UrlOfPath(path), [this, title = doc.GetTitle()] { ShowNoBrowser(title); });
}

void BrowserPreview::ShowNoBrowser(const std::string& title) {
    ShowMessageBox(&m_frame, FormatMessage1(LoadString(IDS_PREVIEW_NO_BROWSER), title), MessageIcon::Warning);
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
