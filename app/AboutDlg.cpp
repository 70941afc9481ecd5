// The About box.
#include "app/AboutDlg.h"

#include "app/resources/DialogTemplates.h"

// Template 100, with the icon resources registered first: they are compiled into a static library,
// and the icon is looked up as the template's controls are built (registering again does nothing).
// The registration macro must stand outside any namespace.
static const orvane::DialogTemplate& AboutTemplate() {
    Q_INIT_RESOURCE(icons);
    return *FindDialogTemplate(100);
}

CAboutDlg::CAboutDlg(QWidget* owner) : orvane::TemplateDialog(AboutTemplate(), TextEncoding::Utf8, owner) {}
