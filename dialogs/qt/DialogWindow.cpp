// A dialog window built from a dialog template.
#include "dialogs/qt/DialogWindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <stdexcept>

#include "dialogs/qt/DialogWidgets.h"
#include "dialogs/qt/EncodedText.h"
#include "dialogs/qt/OwnerCentring.h"
#include "resources/qt/ResourceIcon.h"

namespace orvane {

namespace {

bool IsRadio(ControlKind kind) {
    return kind == ControlKind::RadioButton;
}
bool IsButton(ControlKind kind) {
    return IsCheckableKind(kind) || kind == ControlKind::DefPushButton || kind == ControlKind::PushButton;
}
bool TakesFocus(ControlKind kind) {
    return IsEditKind(kind) || IsButton(kind);
}

QString Utf8(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

// Text a multi-line edit holds, with its line breaks as the document writes them.
QString TextBoxText(const QPlainTextEdit& box) {
    QString text = box.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

// The font a template is shown in: the program's dialog font for a template of kDialogPointSize,
// that font scaled by pointSize / kDialogPointSize for any other.
QFont TemplateFont(QFont font, short pointSize) {
    if (pointSize == kDialogPointSize || pointSize <= 0) return font;
    const double scale = double(pointSize) / kDialogPointSize;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(qRound(font.pixelSize() * scale));
    return font;
}

// A caption with the system menu and the close box, or a bare modal frame: no title bar and so no
// close box; the dialog's own buttons and keys close it.
Qt::WindowFlags FrameFlags(DialogFrame frame) {
    return frame == DialogFrame::Modal ? Qt::Dialog | Qt::CustomizeWindowHint : kDialogFrame;
}

}  // namespace

DialogWindow::DialogWindow(const DialogTemplate& tmpl, TextEncoding encoding, QWidget* owner)
    : QDialog(owner),
      m_tmpl(tmpl),
      m_encoding(encoding),
      m_units(DialogUnits::Fitted(tmpl, TemplateFont(font(), tmpl.pointSize), *style())) {
    if (tmpl.pointSize != kDialogPointSize) setFont(TemplateFont(font(), tmpl.pointSize));
    setWindowTitle(Utf8(tmpl.caption));
    setWindowFlags(FrameFlags(tmpl.frame));
    setModal(true);
    Build();
    setFixedSize(m_units.X(tmpl.cx), m_units.Y(tmpl.cy));
}

void DialogWindow::Build() {
    m_widgets.reserve(m_tmpl.items.size());
    for (std::size_t i = 0; i < m_tmpl.items.size(); ++i) {
        const DialogItem& item = m_tmpl.items[i];
        QWidget* widget = MakeWidget(i);
        widget->setGeometry(m_units.Rect(item.x, item.y, item.cx, item.cy));
        if (TakesFocus(item.kind)) {
            // Later buttons of a radio group are reached with the arrow keys, or a click.
            widget->setFocusPolicy((item.flags & kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
            widget->installEventFilter(this);
        } else {
            widget->setFocusPolicy(Qt::NoFocus);
        }
        m_widgets.push_back(widget);
    }
    // The focus chain follows the items, so Tab and Shift+Tab walk the tab stops in template order.
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        if (!TakesFocus(m_tmpl.items[i].kind)) continue;
        if (previous) setTabOrder(previous, m_widgets[i]);
        previous = m_widgets[i];
    }
    // A label with a mnemonic hands the focus to the control after it.
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(m_widgets[i]);
        if (!label || !HasMnemonic(Utf8(m_tmpl.items[i].text))) continue;
        for (std::size_t j = i + 1; j < m_widgets.size(); ++j)
            if (TakesFocus(m_tmpl.items[j].kind)) {
                label->setBuddy(m_widgets[j]);
                break;
            }
    }
}

QWidget* DialogWindow::MakeWidget(std::size_t index) {
    const DialogItem& item = m_tmpl.items[index];
    const QString text = Utf8(item.text);
    switch (item.kind) {
        case ControlKind::GroupBox:
            return new GroupFrame(text, this);
        case ControlKind::Label: {
            auto* label = new QLabel(this);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            Qt::Alignment align = Qt::AlignLeft;
            if (item.flags & kRight) align = Qt::AlignRight;
            if (item.flags & kCenter) align = Qt::AlignHCenter;
            label->setAlignment(align | Qt::AlignTop);
            // With a buddy the label shows its mnemonic itself; without one "&&" must still be "&".
            label->setText(HasMnemonic(text) ? text : WithoutMnemonics(text));
            return label;
        }
        case ControlKind::Line: {
            auto* line = new QFrame(this);
            line->setFrameShape(item.cx >= item.cy ? QFrame::HLine : QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            return line;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(this);
            edit->setText(text);
            return edit;
        }
        case ControlKind::MultiLineEdit: {
            auto* box = new DialogTextBox(this);
            box->setPlainText(text);
            return box;
        }
        case ControlKind::CheckBox:
            return new DialogCheckBox(text, this);
        case ControlKind::RadioButton: {
            auto* radio = new DialogRadioButton(text, this);
            radio->setAutoExclusive(false);  // groups are the template's runs, not the parent
            connect(radio, &QAbstractButton::clicked, this, [this, index] { ChooseRadio(index); });
            return radio;
        }
        case ControlKind::DefPushButton:
        case ControlKind::PushButton: {
            auto* button = new QPushButton(text, this);
            if (item.kind == ControlKind::DefPushButton) button->setDefault(true);
            if (item.id == kIdOk)
                connect(button, &QPushButton::clicked, this, &DialogWindow::accept);
            else if (item.id == kIdCancel)
                connect(button, &QPushButton::clicked, this, &DialogWindow::reject);
            return button;
        }
        case ControlKind::Icon:
            return new DialogIcon(ResourceIcon(text), this);
        case ControlKind::BlackFrame:
            return new BlackFrame(this);
    }
    throw std::logic_error("unknown control kind in dialog " + std::to_string(m_tmpl.id));
}

QWidget* DialogWindow::Control(int id) const {
    const DialogItem* item = FindItem(m_tmpl, id);
    return item ? m_widgets[static_cast<std::size_t>(item - m_tmpl.items.data())] : nullptr;
}

std::string DialogWindow::GetText(int id) const {
    QWidget* widget = m_widgets[RequireItem(m_tmpl, id, IsEditKind, "an edit")];
    // What a field holds goes into the page: in 8-bit text a character Latin-1 cannot hold is kept
    // as its character reference.
    constexpr UnheldCharacter kUnheld = UnheldCharacter::Reference;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return EncodeText(edit->text(), m_encoding, kUnheld);
    return EncodeText(TextBoxText(*static_cast<QPlainTextEdit*>(widget)), m_encoding, kUnheld);
}

void DialogWindow::SetText(int id, std::string_view text) {
    QWidget* widget = m_widgets[RequireItem(m_tmpl, id, IsEditKind, "an edit")];
    const QString shown = DecodeText(text, m_encoding);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(shown);
    else
        static_cast<QPlainTextEdit*>(widget)->setPlainText(shown);
}

int DialogWindow::GetCheck(int id) const {
    auto* button = static_cast<QAbstractButton*>(
        m_widgets[RequireItem(m_tmpl, id, IsCheckableKind, "a check box or radio button")]);
    return button->isChecked() ? 1 : 0;
}

void DialogWindow::SetCheck(int id, int checked) {
    auto* button = static_cast<QAbstractButton*>(
        m_widgets[RequireItem(m_tmpl, id, IsCheckableKind, "a check box or radio button")]);
    button->setChecked(checked != 0);
}

int DialogWindow::GetRadio(int firstId) const {
    const auto group = RequireRadioGroup(m_tmpl, firstId);
    for (std::size_t i = 0; i < group.size(); ++i)
        if (static_cast<QAbstractButton*>(m_widgets[group[i]])->isChecked()) return static_cast<int>(i);
    return -1;
}

void DialogWindow::SetRadio(int firstId, int index) {
    const auto group = RequireRadioGroup(m_tmpl, firstId);
    for (std::size_t i = 0; i < group.size(); ++i)
        static_cast<QAbstractButton*>(m_widgets[group[i]])->setChecked(static_cast<int>(i) == index);
}

void DialogWindow::ChooseRadio(std::size_t index) {
    const auto [first, end] = GroupRunOf(m_tmpl, index);
    for (std::size_t i = first; i < end; ++i)
        if (IsRadio(m_tmpl.items[i].kind))
            static_cast<QAbstractButton*>(m_widgets[i])->setChecked(i == index);
}

bool DialogWindow::MoveInGroup(std::size_t index, int step) {
    const auto [first, end] = GroupRunOf(m_tmpl, index);
    std::vector<std::size_t> buttons;
    for (std::size_t i = first; i < end; ++i)
        if (IsButton(m_tmpl.items[i].kind) && m_widgets[i]->isEnabled()) buttons.push_back(i);
    const auto here = std::find(buttons.begin(), buttons.end(), index);
    if (here == buttons.end() || buttons.size() < 2) return true;
    const auto count = static_cast<std::ptrdiff_t>(buttons.size());
    const std::ptrdiff_t next = ((here - buttons.begin()) + step + count) % count;
    const std::size_t target = buttons[static_cast<std::size_t>(next)];
    m_widgets[target]->setFocus(Qt::OtherFocusReason);
    if (IsRadio(m_tmpl.items[target].kind)) ChooseRadio(target);
    return true;
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto found = std::find(m_widgets.begin(), m_widgets.end(), watched);
    if (found == m_widgets.end()) return QDialog::eventFilter(watched, event);
    const std::size_t index = static_cast<std::size_t>(found - m_widgets.begin());
    if (IsEditKind(m_tmpl.items[index].kind)) {
        // An Alt chord is a command key, never text: one that no mnemonic took types nothing (AltGr
        // characters come without the Alt modifier and still type).
        const bool altChord =
            (key->modifiers() & Qt::AltModifier) && !(key->modifiers() & Qt::ControlModifier);
        return altChord && !key->text().isEmpty();
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
        return QDialog::eventFilter(watched, event);
    int step = 0;
    if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right) step = 1;
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) step = -1;
    if (step == 0) return QDialog::eventFilter(watched, event);
    return MoveInGroup(index, step);
}

void DialogWindow::FocusItem(std::size_t index, Qt::FocusReason reason) {
    QWidget* widget = m_widgets[index];
    widget->setFocus(reason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
    else if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
        box->selectAll();
}

void DialogWindow::FocusControl(int id) {
    FocusItem(RequireItem(m_tmpl, id), Qt::OtherFocusReason);
}

void DialogWindow::Refuse(std::string_view message, int id) {
    ShowMessageBox(this, message, MessageIcon::Warning);
    // Not every desktop gives the activation back to the dialog when its box closes.
    activateWindow();
    FocusControl(id);
}

void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    // The focus shows from the start, as in any dialog worked with the keyboard.
    setAttribute(Qt::WA_KeyboardFocusChange);
    for (std::size_t i = 0; i < m_tmpl.items.size(); ++i)
        if ((m_tmpl.items[i].flags & kTabStop) && TakesFocus(m_tmpl.items[i].kind)) {
            FocusItem(i, Qt::TabFocusReason);
            break;
        }
}

// A window without a caption gets no frame from the window manager either: its modal frame is
// drawn along the edge of the client area, a black line with a raised edge inside it.
void DialogWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (m_tmpl.frame != DialogFrame::Modal) return;
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    painter.setPen(Qt::black);
    painter.drawRect(outer);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
}

// The client area goes over the middle of the owner's, kept on the owner's screen.
void DialogWindow::CentreOverOwner() {
    setGeometry(CentredOverOwner(parentWidget() ? parentWidget()->window() : nullptr, *this, size()));
}

void DialogWindow::setVisible(bool visible) {
    if (visible && !isVisible() && !testAttribute(Qt::WA_Moved)) CentreOverOwner();
    QDialog::setVisible(visible);
}

void DialogWindow::accept() {
    if (m_okHandler && !m_okHandler()) return;
    QDialog::accept();
}

}  // namespace orvane
