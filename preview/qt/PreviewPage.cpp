// The page of the live preview: the author's page, kept in its pane and given no more than a file.
#include "preview/qt/PreviewPage.h"

#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>

namespace orvane {
namespace {

// How long after the user's click or key a link counts as followed by them (a browser's
// "transient activation" lasts as long).
constexpr qint64 kUserActionMs = 5000;

}  // namespace

PreviewPage::PreviewPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
}

bool PreviewPage::UserActed() const {
    return m_input.isValid() && m_input.elapsed() < kUserActionMs;
}

bool PreviewPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (m_catcher) {
        if (onLinkClicked && !url.isEmpty()) onLinkClicked(url);
        deleteLater();
        return false;
    }
    // Frames inside the page load as they would in a browser.
    if (!isMainFrame) return true;
    if (!m_expected.isEmpty() && url == m_expected) {
        m_expected.clear();
        return true;
    }
    // A place in the page shown: it scrolls there, as in a browser.
    if (url.hasFragment() && url.matches(this->url(), QUrl::RemoveFragment)) return true;
    // The pane shows only the pages it is given. The engine names a script's navigation a link
    // too: only one right after the user's own action goes to the browser.
    if (type != NavigationTypeLinkClicked || !UserActed()) return false;
    if (url.hasFragment() && !m_document.isEmpty() && url.matches(m_document, QUrl::RemoveFragment)) {
        if (onFragment) onFragment(url.fragment(QUrl::FullyDecoded));
    } else if (onLinkClicked) {
        onLinkClicked(url);
    }
    return false;
}

// A link that names a new window (target="_blank") is still a link the user followed: a page of
// its own catches where it leads and hands that on, then goes. Scripts may not open windows (see
// the surface's settings), so only links come here, and only the user's.
QWebEnginePage* PreviewPage::createWindow(WebWindowType) {
    if (!UserActed()) return nullptr;
    auto* catcher = new PreviewPage(profile(), this);
    catcher->onLinkClicked = onLinkClicked;
    catcher->m_catcher = true;
    return catcher;
}

}  // namespace orvane
