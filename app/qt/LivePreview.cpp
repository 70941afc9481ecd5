// View > Live Preview: the active document rendered by a browser engine in a pane beside it.
#include "app/qt/LivePreview.h"

#include <Qsci/qsciscintilla.h>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QPluginLoader>
#include <cstdlib>

#include "app/qt/MainFrame.h"
#include "app/qt/UiText.h"
#include "app/qt/UrlOpener.h"
#include "dialogs/qt/MessageBox.h"
#include "editor/FileMessages.h"
#include "editor/PreviewCopy.h"
#include "editor/PreviewLocation.h"
#include "editor/QuenDoc.h"
#include "editor/QuenView.h"
#include "editor/TextModel.h"
#include "editor/qt/CaretPositionWatch.h"
#include "editor/qt/DocumentWindow.h"
#include "framework/CommandTarget.h"
#include "framework/Settings.h"
#include "framework/qt/PreviewEngine.h"
#include "resources/SettingsTable.h"
#include "resources/Strings.h"

namespace orvane {
namespace {

constexpr char kModuleName[] = "orvane-preview.so";

// The places the module is looked for, in order.
QStringList ModulePlaces() {
    const QByteArray given = qgetenv("ORVANE_PREVIEW_PLUGIN");
    if (!given.isEmpty()) return {QFile::decodeName(given)};
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir + QStringLiteral("/" ORVANE_PREVIEW_MODULE_DIR "/") + QLatin1String(kModuleName),
            programDir + QLatin1Char('/') + QLatin1String(kModuleName)};
}

}  // namespace

PreviewEngine* LoadPreviewEngine(QString& error) {
    static PreviewEngine* engine = nullptr;
    static QString failure;
    if (engine || !failure.isEmpty()) {
        error = failure;
        return engine;
    }
    const QStringList places = ModulePlaces();
    QString place = places.back();
    for (const QString& candidate : places) {
        if (QFileInfo::exists(candidate)) {
            place = candidate;
            break;
        }
    }
    // Never unloaded: the engine keeps threads and a process of its own until the program ends.
    auto* loader = new QPluginLoader(place, QCoreApplication::instance());
    loader->setLoadHints(QLibrary::PreventUnloadHint);
    engine = qobject_cast<PreviewEngine*>(loader->instance());
    if (!engine) failure = place + QStringLiteral(": ") + loader->errorString();
    error = failure;
    return engine;
}

LivePreview::LivePreview(CMainFrame& frame, UrlOpener& urls) : m_frame(frame), m_urls(urls) {
    m_pause.setSingleShot(true);
    m_pause.setInterval(PreviewSchedule::kPause);
    connect(&m_pause, &QTimer::timeout, this, [this] {
        if (m_schedule.PauseEnded()) StartUpdate();
    });
}

LivePreview::~LivePreview() {
    Unfollow();
    m_surface.reset();
}

bool LivePreview::IsShown() const {
    return m_dock && m_dock->isVisibleTo(&m_frame);
}

bool LivePreview::Make() {
    if (m_surface) return true;
    QString error;
    PreviewEngine* engine = LoadPreviewEngine(error);
    if (!engine) {
        ShowMessageBox(&m_frame, FormatMessage1(LoadString(IDS_LIVE_PREVIEW_NO_ENGINE), error.toStdString()),
                       MessageIcon::Warning);
        return false;
    }
    m_dock = new QDockWidget(Str(IDS_LIVE_PREVIEW_TITLE), &m_frame);
    m_dock->setObjectName(QStringLiteral("LivePreview"));
    m_dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    m_dock->toggleViewAction()->setVisible(false);
    m_surface = engine->MakeSurface(m_dock);
    m_surface->onLinkClicked = [this](const QUrl& url) { m_urls.Open(url, [] {}); };
    m_surface->onUpdated = [this] { Updated(); };
    m_dock->setWidget(m_surface->Widget());
    m_frame.addDockWidget(Qt::RightDockWidgetArea, m_dock);
    // Half of the frame's width, the documents keeping the other half.
    m_frame.resizeDocks({m_dock}, {m_frame.width() / 2}, Qt::Horizontal);
    connect(m_dock, &QDockWidget::visibilityChanged, this, [this](bool) {
        if (IsShown()) {
            Follow();
        } else {
            Unfollow();
        }
        m_frame.ScheduleCommandUpdate();
    });
    return true;
}

void LivePreview::OnViewLivePreview() {
    if (IsShown()) {
        m_dock->hide();
        return;
    }
    if (!Make()) return;
    m_dock->show();
    Follow();
}

void LivePreview::OnUpdateViewLivePreview(CommandState& state) const {
    state.checked = IsShown();
}

// Shows the pane first when it is hidden: the element is scrolled to once the page is there.
void LivePreview::OnViewPreviewCaret() {
    if (IsShown()) {
        ScrollToCaret();
        return;
    }
    if (!Make()) return;
    m_scrollWhenShown = true;
    m_dock->show();
    Follow();
}

void LivePreview::OnUpdateViewPreviewCaret(CommandState& state) const {
    state.enabled = m_frame.ActiveDocumentWindow() != nullptr;
}

// Watches the active document window's text and caret, and the MDI area for another becoming
// active; each change of window shows the new one's text at once.
void LivePreview::Follow() {
    if (!m_activation)
        m_activation = connect(&m_frame.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { Follow(); });
    DocumentWindow* window = m_frame.ActiveDocumentWindow();
    if (window == m_window && m_textWatch) return;
    disconnect(m_textWatch);
    disconnect(m_caretWatch);
    m_window = window;
    if (window) {
        if (auto* edit = qobject_cast<QsciScintilla*>(window->widget()))
            m_textWatch = connect(edit, &QsciScintilla::textChanged, this, &LivePreview::TextChanged);
        m_caretWatch = connect(&window->CaretPosition(), &CaretPositionWatch::moved, this, [this] {
            if (m_window && SettingIsOn(m_window->View().GetSettings(), settings::kPreviewFollowsCaret))
                ScrollToCaret();
        });
    }
    if (m_schedule.Wanted()) StartUpdate();
}

void LivePreview::Unfollow() {
    disconnect(m_activation);
    disconnect(m_textWatch);
    disconnect(m_caretWatch);
    m_activation = m_textWatch = m_caretWatch = {};
    m_window = nullptr;
    m_pause.stop();
    m_schedule.Reset();
    m_scrollWhenShown = false;
}

void LivePreview::TextChanged() {
    m_schedule.Changed();
    m_pause.start();
}

// The page is the document's text as it stands, with a base element that names the document's
// file (as the copy Preview in Browser shows does), so that relative URLs resolve against its
// folder; the engine reads it as a file. An untitled document gets no base: none of the user's
// folders is its own.
void LivePreview::StartUpdate() {
    if (!m_surface) return;
    QByteArray page;
    QUrl url;
    QString name;
    if (DocumentWindow* window = m_window.data()) {
        const CQuenDoc& doc = window->Document();
        const std::string& path = doc.GetPathName();
        const std::string base = path.empty() ? std::string() : FileUrl(path);
        page = QByteArray::fromStdString(PreviewCopyText(window->View().GetTextModel().TextView(), base));
        if (!base.empty()) url = QUrl::fromEncoded(QByteArray::fromStdString(base), QUrl::StrictMode);
        name = QFile::decodeName(QByteArray::fromStdString(PreviewFileName(doc.GetTitle())));
    }
    m_surface->Show(page, url, name);
}

void LivePreview::Updated() {
    if (m_schedule.Finished()) {
        StartUpdate();
    } else if (m_scrollWhenShown) {
        m_scrollWhenShown = false;
        ScrollToCaret();
    }
    emit updated();
}

void LivePreview::ScrollToCaret() {
    if (!m_surface || !IsShown() || !m_window) return;
    const TextModel& text = m_window->View().GetTextModel();
    const std::optional<PreviewElement> element = PreviewElementAt(text.TextView(), text.GetSelection().end);
    if (element) m_surface->ScrollToElement(QString::fromStdString(element->name), element->ordinal);
}

}  // namespace orvane
