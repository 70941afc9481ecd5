// Where document windows go in the main window's MDI area.
#include "app/qt/MdiLayout.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <vector>

#include "framework/WindowRect.h"

namespace orvane {

namespace {

WindowRect RectOf(const QRect& r) {
    return WindowRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect QRectOf(const WindowRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// The area's cascade, stepping by the height of a document window's title bar.
Cascade CascadeOf(const QMdiArea& area, const QMdiSubWindow& window) {
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    const int step = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window);
    return Cascade(RectOf(area.viewport()->rect()), step);
}

// A window with a place of its own in the cascade: shown, neither minimized nor maximized.
bool HasPlace(const QMdiSubWindow& window) {
    return !window.isHidden() && !window.isMinimized() && !window.isMaximized();
}

}  // namespace

void PlaceNewWindow(QMdiArea& area, QMdiSubWindow& window) {
    std::vector<WindowRect> taken;
    for (const QMdiSubWindow* other : area.subWindowList())
        if (other != &window && HasPlace(*other)) taken.push_back(RectOf(other->geometry()));
    const Cascade cascade = CascadeOf(area, window);
    window.setGeometry(QRectOf(cascade.At(cascade.FirstFree(taken))));
}

void CascadeWindows(QMdiArea& area) {
    std::size_t position = 0;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::StackingOrder)) {
        if (window->isHidden() || window->isMinimized()) continue;
        if (window->isMaximized()) window->showNormal();
        window->setGeometry(QRectOf(CascadeOf(area, *window).At(position++)));
        window->raise();
    }
}

}  // namespace orvane
