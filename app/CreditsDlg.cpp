// The start-up credits box.
#include "app/CreditsDlg.h"

#include "app/resources/DialogTemplates.h"

// Template 126, with the icon resources registered first: they are compiled into a static library,
// and the icon is looked up as the template's controls are built (registering again does nothing).
// The registration macro must stand outside any namespace.
static const orvane::DialogTemplate& CreditsTemplate() {
    Q_INIT_RESOURCE(icons);
    return *FindDialogTemplate(126);
}

CCreditsDlg::CCreditsDlg(QWidget* owner)
    : orvane::TemplateDialog(CreditsTemplate(), TextEncoding::Utf8, owner) {}
