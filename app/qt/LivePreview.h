// View > Live Preview: the active document rendered by a browser engine in a pane beside it.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>

#include "editor/PreviewSchedule.h"

class CMainFrame;
struct CommandState;
#include <QDockWidget>

namespace orvane {

class DocumentWindow;
class PreviewEngine;
class PreviewSurface;
class UrlOpener;

// A member of the main frame, whose command handlers call it; the frame and the URL opener
// outlive it. The pane is a dock on the right of the frame (the frame owns it, Qt parent
// ownership), made when first shown and then only hidden; it shows the active document window's
// text, whichever that is, so one pane serves every document. The browser engine is a module
// loaded when the pane is first shown (see LoadPreviewEngine); this owns the surface it makes.
class LivePreview : public QObject {
    Q_OBJECT
public:
    LivePreview(CMainFrame& frame, UrlOpener& urls);
    ~LivePreview() override;

    // View > Live Preview: shows the pane, or hides it while shown. When the engine cannot be
    // loaded, says why.
    void OnViewLivePreview();
    void OnUpdateViewLivePreview(CommandState& state) const;
    // View > Scroll Preview to Caret: the element at the caret scrolled into view, the pane shown
    // first when hidden.
    void OnViewPreviewCaret();
    void OnUpdateViewPreviewCaret(CommandState& state) const;

    bool IsShown() const;
    // The pane and its surface while made, else null; for the tests and the benchmarks.
    QDockWidget* Dock() const { return m_dock; }
    PreviewSurface* Surface() const { return m_surface.get(); }

signals:
    // The pane shows the text the active document had when its last update started.
    void updated();

private:
    bool Make();
    void Follow();
    void Unfollow();
    void TextChanged();
    void StartUpdate();
    void Updated();
    void ScrollToCaret();

    CMainFrame& m_frame;
    UrlOpener& m_urls;
    QPointer<QDockWidget> m_dock;
    std::unique_ptr<PreviewSurface> m_surface;
    PreviewSchedule m_schedule;
    QTimer m_pause;
    QPointer<DocumentWindow> m_window;  // the document window followed
    bool m_scrollWhenShown = false;     // Scroll Preview to Caret showed the pane
    QMetaObject::Connection m_activation, m_textWatch, m_caretWatch;
};

// The engine module, loaded on the first call and kept until the program ends; null, with the
// reason in `error`, when it cannot be. It is ORVANE_PREVIEW_PLUGIN when that is set, else
// orvane-preview.so in the installed place relative to the program (../lib/<arch>/orvane/), else
// beside the program (the build tree).
PreviewEngine* LoadPreviewEngine(QString& error);

}  // namespace orvane
