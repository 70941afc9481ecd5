// The start-up credits box.
#include "app/qt/CreditsDlg.h"

#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

CCreditsDlg::CCreditsDlg(QWidget* owner)
    : orvane::DialogWindow(*FindDialogTemplate(orvane::CreditsIds::kTemplate), TextEncoding::Utf8, owner) {}
