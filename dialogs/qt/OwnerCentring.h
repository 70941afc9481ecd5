// Where a modal dialog or message box goes: centred over its owner, on the owner's screen.
#pragma once

#include <QRect>

class QWidget;

namespace orvane {

// The client rectangle of a box of this client size: its middle over the middle of the owner's
// client area (or of the screen, without an owner), moved the least distance that keeps it on the
// available area of the owner's screen with room for a frame like the owner's; a box larger than
// the screen keeps its top left on it. Qt's own placement guesses the frame, guesses wrong under
// some window managers, and places a message box before it has taken its final size.
QRect CentredOverOwner(const QWidget* owner, const QWidget& box, const QSize& size);

}  // namespace orvane
