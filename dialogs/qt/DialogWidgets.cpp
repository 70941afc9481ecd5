// The dialog template's own widgets.
#include "dialogs/qt/DialogWidgets.h"

#include <QKeyEvent>
#include <QPainter>

namespace orvane {

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {
    setFocusPolicy(Qt::NoFocus);
    // The frame may lie over controls that are its siblings, so mouse events must pass through it,
    // or it would take the clicks meant for them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace {

// The title stands one average character in from the frame's left end, with a gap either side.
int TitleIndent(const QFontMetrics& metrics) {
    return metrics.averageCharWidth();
}
int TitleGap(const QFontMetrics& metrics) {
    // Integer half of the indent, but at least 2 pixels: an average width of 7 gives 3, and a
    // width of 3 gives 1, raised to 2.
    return qMax(2, TitleIndent(metrics) / 2);
}

}  // namespace

int GroupFrame::WidthFor(const QString& title, const QFontMetrics& metrics) {
    // The two indents match the limit paintEvent puts on the title, so a frame of this width shows
    // it uncut: a text of 100 with an average width of 7 needs 114.
    return metrics.horizontalAdvance(WithoutMnemonics(title)) + 2 * TitleIndent(metrics);
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The top line runs through the middle of the title's height: at a height of 16 it is drawn at
    // y = 8.
    const int top = metrics.height() / 2;
    const QRect frame = rect().adjusted(0, top, -1, -1);
    // The etched look: a dark line with a light one beside it, one pixel down and right.
    painter.setPen(palette().color(QPalette::Light));
    // drawRect with a thin pen covers one pixel more than the rectangle's width, hence the second
    // shrink: in a widget 100 wide the dark lines span x 0 to 98 and the light ones 1 to 99. Light
    // goes first, so dark wins where they cross.
    painter.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    if (m_title.isEmpty()) return;
    const int indent = TitleIndent(metrics);
    const int gap = TitleGap(metrics);
    const int width = metrics.horizontalAdvance(WithoutMnemonics(m_title));
    const QRect text(indent, 0, qMin(width, this->width() - 2 * indent), metrics.height());
    // Wipes the top line behind the title, so it has to come after both rectangles and before the
    // text.
    painter.fillRect(text.adjusted(-gap, 0, gap, 0), palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // Takes the title with its marks, since TextShowMnemonic reads them itself; only the measuring
    // needs the stripped text.
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine, m_title);
}

DialogIcon::DialogIcon(const QIcon& icon, QWidget* parent) : QWidget(parent), m_icon(icon) {
    setFocusPolicy(Qt::NoFocus);
}

void DialogIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Smaller only when the control is: then the whole icon still shows.
    const int side = qMin(kSize, qMin(width(), height()));
    m_icon.paint(&painter, QRect(0, 0, side, side), Qt::AlignLeft | Qt::AlignTop);
}

BlackFrame::BlackFrame(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BlackFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

DialogTextBox::DialogTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void DialogTextBox::keyPressEvent(QKeyEvent* event) {
    // Key_Return is the main key, Key_Enter the one on the keypad. An ignored event travels on to
    // the parent widget.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (event->modifiers() & Qt::ControlModifier) {
            textCursor().insertBlock();
            // Editing through a cursor copy does not scroll the view, so a new line at the bottom
            // could stay hidden.
            ensureCursorVisible();
            event->accept();
        } else {
            event->ignore();  // the dialog presses its default button
        }
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

QString WithoutMnemonics(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Steps over the mark and copies the next character unchecked, so "&File" gives "File" and
        // "A&&B" gives "A&B". A "&" at the very end has nothing to mark and is kept.
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

bool HasMnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return true;
        // Skips the second half of a "&&" pair, which would otherwise count as a mark in "A&&B".
        // In "&&&x" the third "&" is still found.
        ++i;
    }
    return false;
}

}  // namespace orvane
