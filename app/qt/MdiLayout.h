// Where document windows go in the main window's MDI area: new windows and Window > Cascade.
#pragma once

class QMdiArea;
class QMdiSubWindow;

namespace orvane {

// Gives a document window just added to the area the first free position of the area's cascade:
// three quarters of the area's width and height, a title bar's height further right and down
// than the window before it. Its size before it is shown, and the size it comes back to when it
// is maximized at once.
void PlaceNewWindow(QMdiArea& area, QMdiSubWindow& window);

// Window > Cascade: every document window that is not minimized, restored when maximized, at its
// position of the cascade in stacking order, so the window on top stays on top.
void CascadeWindows(QMdiArea& area);

}  // namespace orvane
