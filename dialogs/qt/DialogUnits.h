// Dialog units to pixels for one font: the classic conversion of dialog templates, widened where
// the font's texts would not fit a template's controls.
#pragma once

#include <QFont>
#include <QRect>

class QStyle;

namespace orvane {

struct DialogTemplate;

// One dialog unit across is a quarter of the font's average character width (taken over "A".."Z"
// and "a".."z"); one down is an eighth of its height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    // The units of `font` for `tmpl`: the classic ones when every text of the template fits its
    // control in them (and its caption its title bar), else the narrowest wider ones in which they
    // all do. The layout stays the template's; only a unit across grows. Fonts differ in how wide
    // their letters run against their average ("Microsoft Internet Explorer" outgrows its button
    // in many), and the window manager's title bar takes its buttons from the caption's room.
    static DialogUnits Fitted(const DialogTemplate& tmpl, const QFont& font, const QStyle& style);

    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }
    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int cx, int cy) const;

private:
    DialogUnits(int baseX, int baseY) : m_baseX(baseX), m_baseY(baseY) {}

    int m_baseX;
    int m_baseY;
};

}  // namespace orvane
