// The program's widget style.
#include "app/qt/AppStyle.h"

#include <QIcon>
#include <QPixmap>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace orvane {

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon AppStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                             const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton)
        return QIcon(standardPixmap(standardIcon, option, widget));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void AppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
    // Only the keyboard gives the bar the focus; a title under the mouse is current too, and stays
    // as the base style draws it.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected) &&
        !(item->state & State_Sunken)) {
        QStyleOptionMenuItem current(*item);
        current.state |= State_Sunken;
        QProxyStyle::drawControl(element, &current, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace orvane
