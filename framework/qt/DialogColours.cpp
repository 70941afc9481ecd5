// The program's dialog colours.
#include "framework/qt/DialogColours.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace orvane {

// Roles not set here, such as the highlight, keep the colours of base.
QPalette DialogPalette(const QPalette& base) {
    QPalette palette = base;
    const QColor grey(192, 192, 192);
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor dark(128, 128, 128);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) palette.setColor(role, grey);
    // Setting a role without a group sets it for every group, disabled included, so the grey for
    // disabled text has to come after this.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, black);
    palette.setColor(QPalette::Base, white);
    palette.setColor(QPalette::Light, white);
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Mid, QColor(160, 160, 160));
    palette.setColor(QPalette::Dark, dark);
    palette.setColor(QPalette::Shadow, black);
    // Greyed text as the classic dialogs draw it.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, dark);
    return palette;
}

void SetDialogColours() {
    // The installed filter, a direct child of the application object, is itself the mark that this
    // was done. The application object must exist before the call.
    if (qApp->findChild<DialogColours*>(QString(), Qt::FindDirectChildrenOnly)) return;
    // Our own dialogs can take the colours; a desktop's native file dialog could not.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // A filter on the application object sees the events of its widgets before they do.
    qApp->installEventFilter(new DialogColours(qApp));
}

bool DialogColours::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish) {
        // The base is the application's palette for this dialog, so a palette set on the dialog
        // before polishing is replaced.
        if (auto* dialog = qobject_cast<QDialog*>(watched))
            dialog->setPalette(DialogPalette(QApplication::palette(dialog)));
    }
    // The event is passed on, so the dialog still does its own polishing.
    return QObject::eventFilter(watched, event);
}

}  // namespace orvane
