// A live preview pane drawn by the browser engine: the document's bytes shown as a file.
#pragma once

#include <QPointF>
#include <QPointer>
#include <QTemporaryDir>

#include "framework/qt/PreviewEngine.h"

class QObject;
class QWebEngineProfile;
class QWebEngineView;

namespace orvane {

class PreviewPage;

// Owns its view (deleted first when the parent it was given goes first), which owns its page, and
// its private directory. The profile outlives it.
//
// Each page is written, byte for byte as given, to a file of the surface's private directory
// (mode 0700, removed with the surface) and loaded from there: the engine reads it as a browser
// reads a file (byte order mark, <meta charset>, its default), and the page has a file's rights
// and no more. Two subdirectories take turns, so that each update is a load of a new document.
// Nothing is added to the page here: the scroll position is put back by a script of the surface's
// own world, which the page's scripts do not see, when the new document is ready and once it has
// loaded.
class WebPreviewSurface : public PreviewSurface {
public:
    WebPreviewSurface(QWebEngineProfile& profile, QWidget* parent);
    ~WebPreviewSurface() override;

    QWidget* Widget() const override;
    void Show(const QByteArray& page, const QUrl& documentUrl, const QString& fileName) override;
    void ScrollToElement(const QString& name, int ordinal) override;
    void RunIsolatedScript(const QString& script, std::function<void(const QVariant&)> done) override;

private:
    void Loaded();
    void WatchView();
    void Painted();
    void ScrollToFragment(const QString& fragment);

    QPointer<QWebEngineView> m_view;
    PreviewPage* m_page = nullptr;
    QTemporaryDir m_dir;
    int m_turn = 0;                  // the subdirectory of the next page
    QUrl m_document;                 // the document shown, as the page's links name it
    QObject* m_viewWatch = nullptr;  // the event filter on the view's drawing widget
    int m_loads = 0;                 // loads started and not finished
    bool m_awaitingPaint = false;
};

}  // namespace orvane
