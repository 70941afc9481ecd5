// Dialog units to pixels, and the units in which a template's texts fit.
#include "dialogs/qt/DialogUnits.h"

#include <QFontMetrics>
#include <QStyle>

#include "dialogs/qt/DialogWidgets.h"
#include "framework/DialogTemplate.h"

namespace orvane {

namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

// The room a title bar takes besides its caption: the window's icon and up to four buttons, each
// about as wide as the bar is high, and the space around the caption. Window managers draw the
// buttons whatever the dialog asks (openbox keeps minimize and maximize on a fixed-size dialog).
int TitleBarFurniture(const QFontMetrics& metrics) {
    return 6 * (metrics.height() + 6);
}

// The width from a control's left edge to the end of its text; 0 for a control without text. A
// label's text wraps at its width, and must also fit its height.
int TextExtent(const DialogItem& item, const QRect& rect, const QFontMetrics& metrics, const QStyle& style,
               bool& fits) {
    const QString text = WithoutMnemonics(QString::fromUtf8(item.text ? item.text : ""));
    if (text.isEmpty()) return 0;
    const int advance = metrics.horizontalAdvance(text);
    switch (item.kind) {
        case ControlKind::Label: {
            const QRect used = metrics.boundingRect(QRect(0, 0, rect.width(), 10000), Qt::TextWordWrap, text);
            // Whole lines, without the leading after the last (the bounding box of a line can come
            // out a pixel higher than the line).
            const int lines = qRound(double(used.height()) / metrics.lineSpacing());
            if (lines * metrics.lineSpacing() - metrics.leading() > rect.height() ||
                used.width() > rect.width())
                fits = false;
            return (item.flags & (kRight | kCenter)) ? rect.width() : used.width();
        }
        case ControlKind::RadioButton:
            return style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                   style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + advance;
        case ControlKind::CheckBox:
            return style.pixelMetric(QStyle::PM_IndicatorWidth) +
                   style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + advance;
        case ControlKind::DefPushButton:
        case ControlKind::PushButton:
            return advance + 6;
        case ControlKind::GroupBox:
            return GroupFrame::WidthFor(text, metrics);
        default:
            return 0;
    }
}

// Whether every text of the template fits its control in these units, a text inside a group box
// ending clear of its frame, and the caption its title bar.
bool Fits(const DialogTemplate& tmpl, const DialogUnits& units, const QFontMetrics& metrics,
          const QFontMetrics& captionMetrics, const QStyle& style) {
    if (tmpl.frame == DialogFrame::Caption && tmpl.caption && *tmpl.caption &&
        units.X(tmpl.cx) < captionMetrics.horizontalAdvance(QString::fromUtf8(tmpl.caption)) +
                               TitleBarFurniture(captionMetrics))
        return false;
    for (const DialogItem& item : tmpl.items) {
        const QRect rect = units.Rect(item.x, item.y, item.cx, item.cy);
        bool fits = true;
        const int extent = TextExtent(item, rect, metrics, style, fits);
        if (!fits || extent > rect.width()) return false;
        if (extent == 0 || item.kind == ControlKind::GroupBox) continue;
        for (const DialogItem& box : tmpl.items) {
            if (box.kind != ControlKind::GroupBox) continue;
            const QRect frame = units.Rect(box.x, box.y, box.cx, box.cy);
            if (frame.contains(rect.topLeft()) && rect.left() + extent > frame.right() - 1) return false;
        }
    }
    return true;
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int width52 =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = (width52 / 26 + 1) / 2;
    m_baseY = metrics.height();
}

DialogUnits DialogUnits::Fitted(const DialogTemplate& tmpl, const QFont& font, const QStyle& style) {
    const DialogUnits classic(font);
    const QFontMetrics metrics(font);
    // Title bars show their caption in a bold face of about the dialog's size.
    QFont captionFont = font;
    captionFont.setBold(true);
    const QFontMetrics captionMetrics(captionFont);
    // A template whose texts do not fit even at twice the width is shown as it is: a unit that
    // large would be no layout of the template's any more.
    for (int baseX = classic.m_baseX; baseX <= 2 * classic.m_baseX; ++baseX) {
        const DialogUnits units(baseX, classic.m_baseY);
        if (Fits(tmpl, units, metrics, captionMetrics, style)) return units;
    }
    return classic;
}

int DialogUnits::X(int units) const {
    return MulDiv(units, m_baseX, 4);
}

int DialogUnits::Y(int units) const {
    return MulDiv(units, m_baseY, 8);
}

QRect DialogUnits::Rect(int x, int y, int cx, int cy) const {
    const int left = X(x), top = Y(y);
    return QRect(left, top, X(x + cx) - left, Y(y + cy) - top);
}

}  // namespace orvane
