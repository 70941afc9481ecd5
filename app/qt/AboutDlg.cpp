// The About box.
#include "app/qt/AboutDlg.h"

#include "app/qt/BoxTemplate.h"

CAboutDlg::CAboutDlg(QWidget* owner)
    : orvane::DialogWindow(orvane::BoxTemplate(100), TextEncoding::Utf8, owner) {}
