// The program's widget style: the platform style with the few behaviours the program relies on.
#pragma once

#include <QProxyStyle>

namespace orvane {

// Greyed menu items can still be highlighted, so that their prompts show in the status bar.
class AppStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace orvane
