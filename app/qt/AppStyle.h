// The program's widget style: the platform style with the few behaviours the program relies on.
#pragma once

#include <QProxyStyle>

namespace orvane {

// Greyed menu items can still be highlighted, so that their prompts show in the status bar.
// The extension buttons of the menu bar and the toolbar are drawn from the style's built-in
// pictures: the base style would read them from image files, and its first image file makes Qt
// load every image-format plugin while the main window is being made. The menu bar with the
// keyboard on it (F10, a lone Alt) shows its current menu's title as it shows an open one's: the
// base style marks only an open menu's.
class AppStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace orvane
