// The About box.
#include "app/AboutDlg.h"

#include "app/resources/DialogTemplates.h"

// Template 100 must exist, because the lookup's result is dereferenced at once.
CAboutDlg::CAboutDlg(QWidget* owner) : orvane::TemplateDialog(*FindDialogTemplate(100), TextEncoding::Utf8, owner) {}
