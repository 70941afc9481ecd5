// The module's entry: the browser engine that draws the live preview.
#include "preview/qt/WebPreviewEngine.h"

#include <unistd.h>

#include <QWebEngineProfile>
#include <cstdlib>

#include "preview/qt/WebPreviewSurface.h"

namespace orvane {

WebPreviewEngine::WebPreviewEngine() {
    // Chromium's sandbox refuses to start as root; the engine reads this when its first page is
    // made. Any other user keeps the sandbox.
    if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
}

WebPreviewEngine::~WebPreviewEngine() = default;

std::unique_ptr<PreviewSurface> WebPreviewEngine::MakeSurface(QWidget* parent) {
    if (!m_profile) {
        m_profile = new QWebEngineProfile(this);  // no storage name: off the record
        m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        m_profile->setSpellCheckEnabled(false);
    }
    return std::make_unique<WebPreviewSurface>(*m_profile, parent);
}

}  // namespace orvane
