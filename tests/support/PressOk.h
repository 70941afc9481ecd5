// Pressing OK in an attribute dialog as a test does it, and what a press gave, in one comparable value.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "dialogs/AttributeDlg.h"
#include "framework/DialogControls.h"

namespace orvane::test {

// What one press of OK gave: how it ended, the message of a refusal or a failure, the refused
// control, and the dialog's text after the press (the built text once it closed; untouched, so
// empty in a dialog that never closed, otherwise). Tests compare it whole with the answers below.
struct OkAnswer {
    OkOutcome outcome = OkOutcome::Closed;
    std::string message;
    int control = 0;
    std::string tag;

    bool operator==(const OkAnswer&) const = default;
};

// The answers a test expects: the dialog closed with this text; its own check failed with this
// message; the framework refused this control with this message.
OkAnswer Built(std::string text);
OkAnswer Failed(std::string message);
OkAnswer Refused(int control, std::string message);

// What the press that returned `result` gave, with the dialog as the press left it.
OkAnswer AnswerOf(const CAttributeDlg& dlg, const OkResult& result);

// The check-and-build step alone, over the fields as they are: Built or Failed.
OkAnswer BuildOf(const CAttributeDlg& dlg);

// As Built(...), Failed(...) or Refused(...) when it is one of them; each field otherwise.
std::ostream& operator<<(std::ostream& out, const OkAnswer& answer);

// What the user does in the open dialog before pressing OK.
using Fill = std::function<void(MemoryDialogControls&)>;

// Shows the dialog's fields in memory controls of its template, lets `fill` act as the user, then
// presses OK once.
OkAnswer PressOk(CAttributeDlg& dlg, const Fill& fill = {});

}  // namespace orvane::test
