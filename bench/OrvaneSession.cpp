// Orvane inside a benchmark process.
#include "bench/OrvaneSession.h"

#include <Qsci/qsciscintilla.h>
#include <unistd.h>

#include <QKeyEvent>
#include <cstdlib>
#include <string>

#include "app/qt/CreditsBox.h"
#include "app/qt/DocManager.h"
#include "app/qt/MainFrame.h"
#include "app/qt/QuenApp.h"
#include "bench/BenchApplication.h"
#include "bench/BenchClock.h"
#include "editor/QuenView.h"
#include "editor/qt/DocumentWindow.h"

namespace orvane::bench {

namespace {

QsciScintilla& EditOf(const DocumentWindow& window) {
    auto* edit = window.findChild<QsciScintilla*>();
    if (!edit) qFatal("a document window without its edit control");
    return *edit;
}

// A credits box that shows nothing: the program's own would hold the session.
class NoCreditsBox : public CreditsBox {
public:
    void Run(QWidget&) override {}
};

}  // namespace

OrvaneSession::OrvaneSession(BenchApplication& app, int frameWidth, int frameHeight) : m_qapp(app) {
    // A benchmark leaves its edits unsaved, so the recovery journals of one process would be offered
    // to the next at its start (a dialog waiting for an answer): each process keeps its own.
    if (const char* state = std::getenv("ORVANE_STATE_DIR"); state && *state) {
        const std::string own = std::string(state) + "/session-" + std::to_string(::getpid());
        ::setenv("ORVANE_STATE_DIR", own.c_str(), 1);
    }
    CQuenApp::SetIdentity();
    m_qapp.WatchPaintsOfClass("CMainFrame");
    // The application as the program starts it, without the credits box.
    static NoCreditsBox noCredits;
    m_app = std::make_unique<CQuenApp>(std::string{}, SW_SHOWNORMAL, AppServices{.credits = &noCredits});
    if (!m_app->InitInstance()) qFatal("InitInstance failed");
    Frame().resize(frameWidth, frameHeight);
    m_qapp.ProcessUntil([this] { return m_qapp.ExposedPaintsOfClass().count > 0; }, 20000);
    // Let the start-up settle (the deferred command update, the first indicator poll).
    m_qapp.ProcessUntil([] { return false; }, 300);
}

OrvaneSession::~OrvaneSession() {
    if (m_app) {
        m_app->Documents().CloseAllDocuments();
        m_app->ExitInstance();
    }
}

CMainFrame& OrvaneSession::Frame() const {
    return *m_app->MainFrame();
}

DocumentWindow& OrvaneSession::Window() const {
    DocumentWindow* window = Frame().ActiveDocumentWindow();
    if (!window) qFatal("no document window");
    return *window;
}

// The widget itself, found the Qt way: the window keeps it to itself.
QsciScintilla& OrvaneSession::Edit() const {
    return EditOf(Window());
}

TextModel& OrvaneSession::Text() const {
    return Window().View().GetTextModel();
}

OpenFigures OrvaneSession::Open(const std::string& path, int timeoutMs) {
    OpenFigures figures;
    const std::int64_t start = NowNs();
    DocumentWindow* window = m_app->Documents().OpenDocumentFile(path);
    const std::int64_t returned = NowNs();
    if (!window) return figures;
    // The control was made inside OpenDocumentFile; its first paint can only come from the loop.
    const QWidget* viewport = EditOf(*window).viewport();
    m_qapp.WatchPaints(viewport);
    figures.opened = true;
    figures.callMs = Ms(returned - start);
    if (m_qapp.ProcessUntil([&] { return m_qapp.Paints(viewport).count > 0; }, timeoutMs))
        figures.paintMs = Ms(m_qapp.Paints(viewport).firstEndNs - start);
    else
        figures.paintMs = -1;
    return figures;
}

ActionFigures OrvaneSession::TimeUntilPainted(const std::function<void()>& action, int timeoutMs) {
    const QWidget* viewport = Edit().viewport();
    m_qapp.MarkPaints(viewport);
    ActionFigures figures;
    const std::int64_t start = NowNs();
    action();
    figures.handledMs = Ms(NowNs() - start);
    figures.painted =
        m_qapp.ProcessUntil([&] { return m_qapp.Paints(viewport).countSinceMark > 0; }, timeoutMs);
    figures.paintMs = figures.painted ? Ms(m_qapp.Paints(viewport).firstEndSinceMarkNs - start) : -1;
    return figures;
}

void OrvaneSession::SendKey(int key, const char* text, Qt::KeyboardModifiers modifiers) const {
    const QString chars = text ? QString::fromUtf8(text) : QString();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, chars);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, chars);
    QApplication::sendEvent(&Edit(), &press);
    QApplication::sendEvent(&Edit(), &release);
}

}  // namespace orvane::bench
