// The program's message boxes.
#include "dialogs/qt/MessageBox.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include "resources/Strings.h"

namespace orvane {

MessageAnswer ShowMessageBox(QWidget* owner, std::string_view text, MessageIcon icon,
                             MessageButtons buttons) {
    const QMessageBox::Icon qtIcon = icon == MessageIcon::Warning    ? QMessageBox::Warning
                                     : icon == MessageIcon::Question ? QMessageBox::Question
                                                                     : QMessageBox::NoIcon;
    const QMessageBox::StandardButtons qtButtons =
        buttons == MessageButtons::Ok ? QMessageBox::StandardButtons(QMessageBox::Ok)
                                      : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    const char* caption = FindString(IDS_APP_TITLE);
    QMessageBox box(qtIcon, QString::fromUtf8(caption ? caption : ""),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), qtButtons, owner);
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
