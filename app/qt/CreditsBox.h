// The start-up credits box as the application object shows it: the program's own, or a test's.
#pragma once

class QWidget;

namespace orvane {

// Shows the credits box modally over its owner and returns once it has been closed. Given to the
// application object, which does not own it (see AppServices).
class CreditsBox {
public:
    virtual ~CreditsBox() = default;
    virtual void Run(QWidget& owner) = 0;
};

}  // namespace orvane
