// The About box.
#include "app/qt/AboutDlg.h"

#include "resources/DialogTemplates.h"

CAboutDlg::CAboutDlg(QWidget* owner)
    : orvane::DialogWindow(*FindDialogTemplate(100), TextEncoding::Utf8, owner) {}
