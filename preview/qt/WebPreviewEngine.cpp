// The module's entry: the browser engine that draws the live preview.
#include "preview/qt/WebPreviewEngine.h"

#include <unistd.h>

#include <QOpenGLContext>
#include <QWebEngineProfile>
#include <cstdlib>

#include "preview/qt/WebPreviewSurface.h"

// Qt's own (exported from Qt GUI, undeclared in its public headers): the context every OpenGL
// context of the application shares with.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace orvane {

WebPreviewEngine::WebPreviewEngine() {
    // The engine draws with contexts shared with one of the application's. A program usually asks
    // for that with Qt::AA_ShareOpenGLContexts before its application object, but the attribute
    // makes Qt create the context, and load OpenGL, at every start-up. The program has no other
    // OpenGL window, so the shared context is made here, when the engine is first wanted, as
    // Qt WebEngine's own initialization makes it.
    if (!QOpenGLContext::globalShareContext()) {
        // Kept until the program ends: the engine may use it until then.
        auto* shared = new QOpenGLContext;
        shared->create();
        qt_gl_set_global_share_context(shared);
    }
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
