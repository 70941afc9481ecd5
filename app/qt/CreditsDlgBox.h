// The program's own start-up credits box: a CCreditsDlg, run modally.
#pragma once

#include "app/qt/CreditsBox.h"

namespace orvane {

// Made and owned by the application object when it is given no other credits box. Holds nothing:
// each run builds its dialog on the stack, over the owner.
class CreditsDlgBox : public CreditsBox {
public:
    void Run(QWidget& owner) override;
};

}  // namespace orvane
