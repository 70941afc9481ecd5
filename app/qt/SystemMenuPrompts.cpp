// The prompts of the document windows' system menus.
#include "app/qt/SystemMenuPrompts.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusTipEvent>
#include <QTimer>

namespace orvane {

SystemMenuPrompts::SystemMenuPrompts(QWidget& frame) : QObject(&frame), m_frame(frame) {}

void SystemMenuPrompts::Watch(QMdiSubWindow* window) {
    QMenu* menu = window ? window->systemMenu() : nullptr;
    if (!menu) return;
    menu->removeEventFilter(this);
    menu->installEventFilter(this);
    connect(menu, &QMenu::aboutToHide, this, &SystemMenuPrompts::MenuHidden, Qt::UniqueConnection);
}

bool SystemMenuPrompts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::StatusTip) return QObject::eventFilter(watched, event);
    QStatusTipEvent tip(static_cast<QStatusTipEvent*>(event)->tip());
    QCoreApplication::sendEvent(&m_frame, &tip);
    return true;
}

// Once the menu is gone, an empty prompt with no menu open brings the idle text back.
void SystemMenuPrompts::MenuHidden() {
    QTimer::singleShot(0, &m_frame, [frame = &m_frame] {
        QStatusTipEvent tip{QString()};
        QCoreApplication::sendEvent(frame, &tip);
    });
}

}  // namespace orvane
