// The program's widget style.
#include "app/qt/AppStyle.h"

#include <QIcon>
#include <QPixmap>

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

}  // namespace orvane
