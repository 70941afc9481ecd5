// The program's dialog colours: light grey with black text for every dialog and message box.
#pragma once

#include <QObject>
#include <QPalette>

namespace orvane {

// The palette every dialog gets: grey (192, 192, 192) behind black text, white edit fields.
QPalette DialogPalette(const QPalette& base);

// Gives every dialog of the application (QDialog and all it derives, message boxes and file dialogs
// included) the dialog palette as it is first polished. The filter is a child of the application
// object and lives as long as it; calling this again does nothing.
void SetDialogColours();

// The application-wide filter behind SetDialogColours.
class DialogColours : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orvane
