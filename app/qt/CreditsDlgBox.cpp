// The program's own start-up credits box.
#include "app/qt/CreditsDlgBox.h"

#include "app/qt/CreditsDlg.h"

namespace orvane {

void CreditsDlgBox::Run(QWidget& owner) {
    CCreditsDlg credits(&owner);
    credits.exec();
}

}  // namespace orvane
