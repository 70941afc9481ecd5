// The About box.
#include "app/qt/AboutDlg.h"

#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

CAboutDlg::CAboutDlg(QWidget* owner)
    : orvane::DialogWindow(*FindDialogTemplate(orvane::AboutIds::kTemplate), TextEncoding::Utf8, owner) {}
