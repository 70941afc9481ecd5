// The start-up credits box.
#include "app/qt/CreditsDlg.h"

#include "app/qt/BoxTemplate.h"
#include "resources/DialogTemplatesInfo.h"

using namespace orvane;

// Lays the box out from the credits template, or from BoxTemplate's plain OK box when the lookup
// finds none.
CCreditsDlg::CCreditsDlg(QWidget* owner)
    : orvane::DialogWindow(orvane::BoxTemplate(orvane::CreditsIds::kTemplate), TextEncoding::Utf8, owner) {}
