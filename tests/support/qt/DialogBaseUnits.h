// Test helper: dialog units turned into pixels the classic way, worked out from a font itself rather
// than by the code under test.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QSize>

namespace orvane::test {

// The base units of one font: the average width of its letters and its height. A horizontal dialog
// unit is a quarter of the first, a vertical one an eighth of the second, rounded to the nearest pixel.
class DialogBaseUnits {
public:
    explicit DialogBaseUnits(const QFont& font) {
        const QFontMetrics metrics(font);
        m_x =
            (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
        m_y = metrics.height();
    }
    // The same font's units with a wider horizontal base, as a dialog widens them to fit its texts.
    DialogBaseUnits(const QFont& font, int baseX) : DialogBaseUnits(font) { m_x = baseX; }

    int BaseX() const { return m_x; }
    int BaseY() const { return m_y; }

    int X(int units) const { return (units * m_x + 2) / 4; }
    int Y(int units) const { return (units * m_y + 4) / 8; }
    QSize Size(int cx, int cy) const { return QSize(X(cx), Y(cy)); }

private:
    int m_x = 0, m_y = 0;
};

}  // namespace orvane::test
