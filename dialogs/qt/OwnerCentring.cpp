// Where a modal dialog or message box goes.
#include "dialogs/qt/OwnerCentring.h"

#include <QScreen>
#include <QWidget>

namespace orvane {

// Centres the client rectangle in global coordinates, then pushes it back inside the screen's
// available area shrunk by the owner's frame widths; without a screen the pushing back is skipped.
QRect CentredOverOwner(const QWidget* owner, const QWidget& box, const QSize& size) {
    QScreen* screen = owner ? owner->screen() : box.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    QRect client(QPoint(0, 0), size);
    client.moveCenter(owner ? owner->mapToGlobal(owner->rect().center()) : area.center());
    if (!area.isEmpty()) {
        const QMargins frame = owner ? QMargins(owner->geometry().left() - owner->frameGeometry().left(),
                                                owner->geometry().top() - owner->frameGeometry().top(),
                                                owner->frameGeometry().right() - owner->geometry().right(),
                                                owner->frameGeometry().bottom() - owner->geometry().bottom())
                                     : QMargins();
        const QRect room = area - frame;
        // Left and top are tested last so that they win when the box does not fit: in a room from
        // 0 to 99, a box 150 wide first moves to -50, then its left edge goes to 0.
        if (client.right() > room.right()) client.moveRight(room.right());
        if (client.bottom() > room.bottom()) client.moveBottom(room.bottom());
        if (client.left() < room.left()) client.moveLeft(room.left());
        if (client.top() < room.top()) client.moveTop(room.top());
    }
    return client;
}

}  // namespace orvane
