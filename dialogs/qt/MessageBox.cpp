// The program's message boxes.
#include "dialogs/qt/MessageBox.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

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
        if (!m_placed)
            setGeometry(CentredOverOwner(parentWidget() ? parentWidget()->window() : nullptr, *this, size()));
        m_placed = true;
    }

private:
    bool m_placed = false;
};

}  // namespace

MessageAnswer ShowMessageBox(QWidget* owner, std::string_view text, MessageIcon icon,
                             MessageButtons buttons) {
    const QMessageBox::Icon qtIcon = icon == MessageIcon::Warning    ? QMessageBox::Warning
                                     : icon == MessageIcon::Question ? QMessageBox::Question
                                                                     : QMessageBox::NoIcon;
    const QMessageBox::StandardButtons qtButtons =
        buttons == MessageButtons::Ok ? QMessageBox::StandardButtons(QMessageBox::Ok)
                                      : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    const char* caption = FindString(IDS_APP_TITLE);
    CentredMessageBox box(qtIcon, QString::fromUtf8(caption ? caption : ""),
                          QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), qtButtons,
                          owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlags(kDialogFrame);
    // Plain buttons, whatever the icon theme offers.
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        default:
            return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
}

}  // namespace orvane
