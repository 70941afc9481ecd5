// View > Preview in Browser: the active document in the desktop's web browser.
#pragma once

#include <QList>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>

#include "framework/CommandTarget.h"
#include "framework/PosixFileStore.h"

class CMainFrame;
class DocumentWindow;
class QProcess;
class QUrl;

// Asked by the main frame after its own commands; the frame outlives it. A titled document that is
// not modified is shown from its own file. Any other is shown from a copy of exactly the text in its
// window, never by saving it: one file per document window in a private directory of the session
// (mode 0700), made at the first copy and removed, with every copy, when this ends with the program.
class BrowserPreview : public CommandTarget {
public:
    // Opens a URL in the desktop's web browser; false when none could be started.
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit BrowserPreview(CMainFrame& frame) : m_frame(frame) {}
    ~BrowserPreview() override;

    // How every preview opens its URL from now on; an empty opener restores QDesktopServices::openUrl.
    // Tests see the URLs through it.
    static void SetUrlOpener(UrlOpener opener);

    bool QueryCommand(orvane::CommandId id, CommandState& state) const override;
    bool ExecuteCommand(orvane::CommandId id) override;

private:
    void OnViewPreview();
    // Opens url in the desktop's browser; a failure, now or once the opener has ended, shows the
    // message for the document titled title.
    void Open(const QUrl& url, const std::string& title);
    void ShowNoBrowser(const std::string& title);
    // Writes the window's copy and returns its path, or nothing once the failure has been shown.
    std::optional<std::string> WriteCopy(DocumentWindow& window);
    // The window's own directory for its copy, made when first needed; on a failure, directory is
    // the one that could not be made.
    orvane::FileError CopyDirectory(DocumentWindow& window, std::string& directory);

    CMainFrame& m_frame;
    orvane::PosixFileStore m_files;
    std::string m_directory;              // the session's directory, once made
    int m_windows = 0;                    // windows that have had a directory of their own
    QList<QPointer<QProcess>> m_openers;  // openers still running, ended with this
};
