// The start-up credits box.
#include "app/qt/CreditsDlg.h"

#include "app/qt/BoxTemplate.h"

CCreditsDlg::CCreditsDlg(QWidget* owner)
    : orvane::DialogWindow(orvane::BoxTemplate(126), TextEncoding::Utf8, owner) {}
