// The program's widget style.
#include "app/AppStyle.h"

namespace orvane {

// Answers one style hint itself and hands every other to the proxied base style with its arguments
// unchanged.
int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace orvane
