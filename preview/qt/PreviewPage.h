// The page of the live preview: the author's page, kept in its pane and given no more than a file.
#pragma once

#include <QElapsedTimer>
#include <QWebEnginePage>
#include <functional>

namespace orvane {

// Shows the pages the surface loads and refuses everything else a page could do to its pane: a
// link the user followed goes to onLinkClicked instead (a link to a place in the document itself
// to onFragment), any other navigation is dropped, pop-ups and new windows are refused, and so is
// every permission (camera, location, notifications...). The surface owns it.
class PreviewPage : public QWebEnginePage {
    Q_OBJECT
public:
    PreviewPage(QWebEngineProfile* profile, QObject* parent);

    // The surface is about to load this page: the one main-frame navigation let through.
    void Expect(const QUrl& url) { m_expected = url; }
    // The document the page shows, as its own links name it.
    void SetDocument(const QUrl& url) { m_document = url; }
    // The user clicked or typed in the pane: a link followed in the moments after is theirs.
    void NoteUserInput() { m_input.start(); }

    std::function<void(const QUrl&)> onLinkClicked;
    std::function<void(const QString&)> onFragment;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    // The page's messages are the author's business, not the program's output.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}

private:
    // Whether the user acted in the pane lately, as a browser lets only a user's action open things.
    bool UserActed() const;

    QUrl m_expected;
    QUrl m_document;
    QElapsedTimer m_input;
    bool m_catcher = false;  // made for a link to a new window: catches its URL, never shows it
};

}  // namespace orvane
