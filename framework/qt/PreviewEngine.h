// The seam between the program and the module that renders the live preview with a browser engine.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtPlugin>
#include <functional>
#include <memory>

class QWidget;

namespace orvane {

// One pane that shows a page. Made by a PreviewEngine; it owns its widget (a parent given to the
// engine deletes the widget first when it goes first). Header-only and without Q_OBJECT, so that
// the program and the module share no compiled code.
class PreviewSurface {
public:
    virtual ~PreviewSurface() = default;

    // The widget the page is painted in.
    virtual QWidget* Widget() const = 0;

    // Shows the page of the document at documentUrl (its file: URL; empty for an untitled one),
    // whose file is named fileName. The bytes are the page the engine reads as a file, as they are:
    // it finds their encoding by its own rules. The caller makes relative URLs resolve against the
    // document's folder (a base element, as for a copy shown in a browser); a link to a place in
    // the document itself scrolls the page there. The page's scroll position is kept.
    // Asynchronous: onUpdated runs once the page is shown; a newer call replaces one in flight.
    virtual void Show(const QByteArray& page, const QUrl& documentUrl, const QString& fileName) = 0;

    // Scrolls the page so that the `ordinal`th element named `name` (lower case, counted from 0 in
    // document order) is in view; nothing when the page has no such element.
    virtual void ScrollToElement(const QString& name, int ordinal) = 0;

    // Runs a script in a world of its own, which the page's scripts never see, and hands its result
    // to `done`. For the tests and the benchmarks, which read the rendered page back.
    virtual void RunIsolatedScript(const QString& script, std::function<void(const QVariant&)> done) = 0;

    // A link the user followed in the page: never opened in the pane.
    std::function<void(const QUrl&)> onLinkClicked;
    // The page of the last Show has been loaded, scrolled and painted.
    std::function<void()> onUpdated;
};

// The browser engine, as the module gives it. It stays loaded until the program ends.
class PreviewEngine {
public:
    virtual ~PreviewEngine() = default;
    virtual std::unique_ptr<PreviewSurface> MakeSurface(QWidget* parent) = 0;
};

}  // namespace orvane

#define ORVANE_PREVIEW_ENGINE_IID "example.orvane.PreviewEngine/1"
Q_DECLARE_INTERFACE(orvane::PreviewEngine, ORVANE_PREVIEW_ENGINE_IID)
