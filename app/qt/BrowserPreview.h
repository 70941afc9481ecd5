// View > Preview in Browser: the active document in the desktop's web browser.
#pragma once

#include <optional>
#include <string>

#include "framework/FileStore.h"

class CMainFrame;
namespace orvane {
class DocumentWindow;
}

namespace orvane {
class UrlOpener;
}

namespace orvane {

// A member of the main frame, whose command handler calls it. The frame, the file store (the one
// the documents are saved through) and the URL opener outlive it. A titled document that is not
// modified is shown from its own file. Any other is shown from a copy of exactly the text in its
// window, never by saving it: one file per document window in a private directory of the session
// (mode 0700), made at the first copy and removed, with every copy, when this ends with the program.
class BrowserPreview {
public:
    BrowserPreview(CMainFrame& frame, orvane::FileStore& files, orvane::UrlOpener& urls)
        : m_frame(frame), m_files(files), m_urls(urls) {}
    ~BrowserPreview();
    BrowserPreview(const BrowserPreview&) = delete;
    BrowserPreview& operator=(const BrowserPreview&) = delete;

    // View > Preview in Browser: the active document in the web browser; a browser that could not
    // be started, now or once its opener has ended, gets its message.
    void OnViewPreview();

private:
    void ShowNoBrowser(const std::string& title);
    // Writes the window's copy and returns its path, or nothing once the failure has been shown.
    std::optional<std::string> WriteCopy(DocumentWindow& window);
    // The window's own directory for its copy, made when first needed; on a failure, directory is
    // the one that could not be made.
    orvane::FileError CopyDirectory(DocumentWindow& window, std::string& directory);

    CMainFrame& m_frame;
    orvane::FileStore& m_files;
    orvane::UrlOpener& m_urls;
    std::string m_directory;  // the session's directory, once made
    int m_windows = 0;        // windows that have had a directory of their own
};

}  // namespace orvane
