// The start-up credits box.
#include "app/qt/CreditsDlg.h"

#include "resources/DialogTemplates.h"

CCreditsDlg::CCreditsDlg(QWidget* owner)
    : orvane::DialogWindow(*FindDialogTemplate(126), TextEncoding::Utf8, owner) {}
