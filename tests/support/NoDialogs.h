// Test helper: a dialog runner for code that should open no dialog.
#pragma once

#include "dialogs/DialogRunner.h"

namespace orvane::test {

// Shows nothing: any dialog asked for ends at once as Cancel does.
class NoDialogs : public DialogRunner {
public:
    bool RunModal(CAttributeDlg&) override { return false; }
};

}  // namespace orvane::test
