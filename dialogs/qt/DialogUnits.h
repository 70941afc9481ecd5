// Dialog units to pixels for one font: the classic conversion of dialog templates.
#pragma once

#include <QFont>
#include <QRect>

namespace orvane {

// One dialog unit across is a quarter of the font's average character width (taken over "A".."Z"
// and "a".."z"); one down is an eighth of its height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }
    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int cx, int cy) const;

private:
    int m_baseX;
    int m_baseY;
};

}  // namespace orvane
