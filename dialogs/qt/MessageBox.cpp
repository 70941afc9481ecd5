// The program's message boxes.
#include "dialogs/qt/MessageBox.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "dialogs/qt/OwnerCentring.h"
#include "resources/Strings.h"

namespace orvane {

namespace {

// A message box centred over its owner as the dialogs are. It takes its final size only as it is
// shown, just before its window is mapped: it is placed then.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        // Runs after the base handler, which settles the size that the centring needs. The owner
        // may be a widget inside a window, so its top-level window is used. Later shows of the
        // same box leave it where it is.
        if (!m_placed)
            setGeometry(CentredOverOwner(parentWidget() ? parentWidget()->window() : nullptr, *this, size()));
        m_placed = true;
    }

private:
    bool m_placed = false;
};

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A box captioned with the program's title, holding plain text, with the dialog frame.
void SetUp(QMessageBox& box, std::string_view text, MessageIcon icon) {
    box.setIcon(icon == MessageIcon::Warning    ? QMessageBox::Warning
                : icon == MessageIcon::Question ? QMessageBox::Question
                                                : QMessageBox::NoIcon);
    // A title that is not found comes back as null and leaves the caption empty.
    const char* caption = FindString(IDS_APP_TITLE);
    box.setWindowTitle(QString::fromUtf8(caption ? caption : ""));
    box.setText(Utf8(text));
    // By default QMessageBox guesses the format, and text that looks like markup would be rendered
    // as rich text.
    box.setTextFormat(Qt::PlainText);
    // Changing the flags hides a visible widget, so this belongs before the box is shown.
    box.setWindowFlags(kDialogFrame);
}

}  // namespace

MessageAnswer ShowMessageBox(QWidget* owner, std::string_view text, MessageIcon icon,
                             MessageButtons buttons) {
    const QMessageBox::StandardButtons qtButtons =
        buttons == MessageButtons::Ok ? QMessageBox::StandardButtons(QMessageBox::Ok)
                                      : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    CentredMessageBox box(owner);
    SetUp(box, text, icon);
    box.setStandardButtons(qtButtons);
    // Plain buttons, whatever the icon theme offers.
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
    // Blocks until the box closes, then gives the value of the standard button that closed it.
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        default:
            // The Cancel button lands here too, as it has no case of its own.
            return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
}

std::size_t ShowChoiceBox(QWidget* owner, std::string_view text, MessageIcon icon,
                          std::span<const std::string_view> captions, std::size_t preferred,
                          std::size_t escape) {
    CentredMessageBox box(owner);
    SetUp(box, text, icon);
    std::vector<QPushButton*> buttons;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const auto role = i == escape ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        // Buttons are stored in the order of the captions, so a position in this vector is also
        // the caption's index.
        buttons.push_back(box.addButton(Utf8(captions[i]), role));
    }
    // An index past the captions, for this or for the escape button, sets nothing and leaves the
    // choice to Qt.
    if (preferred < buttons.size()) box.setDefaultButton(buttons[preferred]);
    if (escape < buttons.size()) box.setEscapeButton(buttons[escape]);
    box.exec();
    // With custom buttons the result of exec() does not tell which one was pressed, so the clicked
    // button is looked up by pointer: the second of three gives 1. When none matches, `escape` is
    // returned just as it was passed, even if it is no valid index into the captions.
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return chosen == buttons.end() ? escape : static_cast<std::size_t>(chosen - buttons.begin());
}

}  // namespace orvane
