// The About box.
#include "app/qt/AboutDlg.h"

#include "app/qt/BoxTemplate.h"
#include "resources/DialogTemplatesInfo.h"

using namespace orvane;

// Lays the box out from its template, or from BoxTemplate's plain OK box when the lookup finds
// none.
CAboutDlg::CAboutDlg(QWidget* owner)
    : orvane::DialogWindow(orvane::BoxTemplate(orvane::AboutIds::kTemplate), TextEncoding::Utf8, owner) {}
