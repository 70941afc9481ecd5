// The few widgets a dialog template needs that Qt does not have as such.
#pragma once

#include <QCheckBox>
#include <QFontMetrics>
#include <QIcon>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <functional>

namespace orvane {

// A group box that only draws: an etched frame with its title on the top line. It holds no
// children: the controls inside it are the dialog's own, placed over it.
class GroupFrame : public QWidget {
public:
    GroupFrame(const QString& title, QWidget* parent);
    const QString& Title() const { return m_title; }
    // The width a frame needs to show the whole of `title` (mnemonics as shown) in `metrics`.
    static int WidthFor(const QString& title, const QFontMetrics& metrics);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};

// An icon control: the icon at its top left, 32 by 32 logical pixels (less only in a smaller
// control), drawn at the screen's pixel ratio so that a scalable icon stays sharp.
class DialogIcon : public QWidget {
public:
    DialogIcon(const QIcon& icon, QWidget* parent);
    const QIcon& Icon() const { return m_icon; }
    static constexpr int kSize = 32;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
};

// A black rectangle over the whole of its rectangle: the rules of the information boxes.
class BlackFrame : public QWidget {
public:
    explicit BlackFrame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A radio button that a click only ever checks; the dialog unchecks the others of its group. Like a
// check box of a dialog, its whole rectangle takes the click, not only the circle and the text.
class DialogRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override { setChecked(true); }
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class DialogCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A multi-line edit in a dialog: Enter goes to the dialog (its default button), Ctrl+Enter breaks
// the line, Tab moves on to the next control.
class DialogTextBox : public QPlainTextEdit {
public:
    explicit DialogTextBox(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A label's text as it is shown: "&&" is one "&", a single "&" marks the next letter as the
// mnemonic and is dropped.
QString WithoutMnemonics(const QString& text);

// Whether `text` has a mnemonic (a single "&" before a character).
bool HasMnemonic(const QString& text);

}  // namespace orvane
