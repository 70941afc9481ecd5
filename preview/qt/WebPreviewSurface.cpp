// A live preview pane drawn by the browser engine: the document's bytes shown as a file.
#include "preview/qt/WebPreviewSurface.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "preview/qt/PreviewPage.h"
#include "preview/qt/PreviewRequestFilter.h"

namespace orvane {
namespace {

constexpr char kKeepScroll[] = "orvane-keep-scroll";
// How long a shown page may take to paint before its update counts as done anyway (a pane that is
// covered paints nothing).
constexpr int kPaintWait = 250;

// Sees what happens to the widget the engine draws into: its paints, and the user's clicks and keys.
class ViewWatch : public QObject {
public:
    ViewWatch(QObject* parent, std::function<void()> painted, std::function<void()> input)
        : QObject(parent), m_painted(std::move(painted)), m_input(std::move(input)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Paint:
            case QEvent::UpdateRequest:
                m_painted();
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::KeyPress:
                m_input();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_painted, m_input;
};

QString Number(double value) {
    return QString::number(value, 'f', 2);
}

// A string for a script: quoted, with its quotes and backslashes escaped.
QString Quoted(QString text) {
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\''), QLatin1String("\\'"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

}  // namespace

WebPreviewSurface::WebPreviewSurface(QWebEngineProfile& profile, QWidget* parent)
    : m_dir(QDir::tempPath() + QStringLiteral("/orvane-live-XXXXXX")) {
    m_view = new QWebEngineView(parent);
    m_page = new PreviewPage(&profile, m_view);
    QWebEngineSettings* settings = m_page->settings();
    // A file page in a browser: it loads the files it names (the request filter refuses its scripts
    // the reading of them) and may not open windows from its scripts. Without the first, the
    // engine would load none of its images or style sheets.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // The source keeps the keyboard while the preview updates.
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    m_page->onLinkClicked = [this](const QUrl& url) {
        if (onLinkClicked) onLinkClicked(url);
    };
    m_page->onFragment = [this](const QString& fragment) { ScrollToFragment(fragment); };
    m_page->setUrlRequestInterceptor(new PreviewRequestFilter(m_page));
    m_view->setPage(m_page);
    m_view->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(m_page, &QWebEnginePage::loadStarted, m_view, [this] {
        ++m_loads;
        WatchView();
    });
    QObject::connect(m_page, &QWebEnginePage::loadFinished, m_view, [this] {
        if (m_loads > 0) --m_loads;
        if (m_loads == 0) Loaded();
    });
}

WebPreviewSurface::~WebPreviewSurface() {
    delete m_view.data();
}

QWidget* WebPreviewSurface::Widget() const {
    return m_view.data();
}

void WebPreviewSurface::Show(const QByteArray& page, const QUrl& documentUrl, const QString& fileName) {
    if (!m_view || !m_dir.isValid()) return;
    // The page's file: a new name each time, in the subdirectory whose turn it is, keeping the
    // document's own file name (a page may look at its own address).
    const QString dir = m_dir.filePath(QString::number(m_turn));
    m_turn = 1 - m_turn;
    QDir().mkpath(dir);
    const QString name =
        fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ? QStringLiteral("page.htm") : fileName;
    QFile file(dir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(page) != page.size()) return;
    file.close();
    const QUrl url = QUrl::fromLocalFile(file.fileName());

    // The new page starts where the shown one is scrolled to.
    const QPointF at = m_page->scrollPosition();
    QWebEngineScriptCollection& scripts = m_page->scripts();
    for (const QWebEngineScript& old : scripts.find(QString::fromLatin1(kKeepScroll))) scripts.remove(old);
    if (!at.isNull()) {
        QWebEngineScript keep;
        keep.setName(QString::fromLatin1(kKeepScroll));
        keep.setWorldId(QWebEngineScript::ApplicationWorld);
        keep.setInjectionPoint(QWebEngineScript::DocumentReady);
        keep.setRunsOnSubFrames(false);
        // Again at load: images and style sheets that come later make the page taller.
        keep.setSourceCode(
            QStringLiteral("(function () {"
                           " var x = %1, y = %2;"
                           " window.scrollTo(x, y);"
                           " window.addEventListener('load', function () {"
                           "  if (window.scrollY < y || window.scrollX < x) window.scrollTo(x, y);"
                           " });"
                           "})();")
                .arg(Number(at.x()), Number(at.y())));
        scripts.insert(keep);
    }
    m_awaitingPaint = false;
    m_document = documentUrl.isEmpty() ? url : documentUrl;
    m_page->SetDocument(m_document);
    m_page->Expect(url);
    m_page->load(url);
}

void WebPreviewSurface::Loaded() {
    // Every update is a navigation: without this, each would keep an entry (and what the engine
    // keeps for going back to it) for as long as the pane lives.
    m_page->history()->clear();
    m_awaitingPaint = true;
    if (m_view && m_view->focusProxy()) m_view->focusProxy()->update();
    // Once the update has been painted, or at the latest after kPaintWait.
    QTimer::singleShot(kPaintWait, m_view, [this] { Painted(); });
}

void WebPreviewSurface::WatchView() {
    QWidget* drawn = m_view ? m_view->focusProxy() : nullptr;
    if (!drawn || m_viewWatch) return;
    m_viewWatch = new ViewWatch(
        drawn,
        [this] {
            if (m_awaitingPaint) QTimer::singleShot(0, m_view, [this] { Painted(); });
        },
        [this] { m_page->NoteUserInput(); });
    drawn->installEventFilter(m_viewWatch);
}

void WebPreviewSurface::Painted() {
    if (!m_awaitingPaint || m_loads > 0) return;
    m_awaitingPaint = false;
    if (onUpdated) onUpdated();
}

void WebPreviewSurface::ScrollToFragment(const QString& fragment) {
    m_page->runJavaScript(
        QStringLiteral("(function () {"
                       " var f = %1;"
                       " var e = document.getElementById(f) || document.getElementsByName(f)[0];"
                       " if (e) e.scrollIntoView();"
                       "})();")
            .arg(Quoted(fragment)),
        QWebEngineScript::ApplicationWorld);
}

void WebPreviewSurface::ScrollToElement(const QString& name, int ordinal) {
    if (!m_view) return;
    m_page->runJavaScript(QStringLiteral("(function () {"
                                         " var e = document.getElementsByTagName(%1)[%2];"
                                         " if (e && e.scrollIntoView) e.scrollIntoView({block: 'nearest'});"
                                         "})();")
                              .arg(Quoted(name))
                              .arg(ordinal),
                          QWebEngineScript::ApplicationWorld);
}

void WebPreviewSurface::RunIsolatedScript(const QString& script, std::function<void(const QVariant&)> done) {
    if (!m_view) return;
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                          [done = std::move(done)](const QVariant& v) {
                              if (done) done(v);
                          });
}

}  // namespace orvane
