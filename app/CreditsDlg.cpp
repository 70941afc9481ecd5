// The start-up credits box.
#include "app/CreditsDlg.h"

#include "app/resources/DialogTemplates.h"

// Template 126 must exist, because the lookup's result is dereferenced at once.
CCreditsDlg::CCreditsDlg(QWidget* owner)
    : orvane::TemplateDialog(*FindDialogTemplate(126), TextEncoding::Utf8, owner) {}
