// A dialog runner for tests: each run shows the fields in memory controls and plays a script on them.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "dialogs/AttributeDlg.h"
#include "dialogs/DialogRunner.h"
#include "framework/DialogControls.h"
#include "tests/support/PressOk.h"

namespace orvane::test {

// One open dialog as a script sees it: the controls as shown, and the OK button.
class ScriptedDialog {
public:
    ScriptedDialog(CAttributeDlg& dlg, MemoryDialogControls& controls) : dlg(dlg), controls(controls) {}

    CAttributeDlg& dlg;
    MemoryDialogControls& controls;
    std::vector<OkAnswer> presses;  // every press of OK, in order
    bool accepted = false;

    // Presses OK: the framework's OK sequence; a Closed outcome ends the run with OK.
    OkAnswer Ok();
};

// Runs each dialog with the next queued script; a run without a script, or whose script returns
// without an accepted OK, ends as Cancel does. Every run is recorded.
class ScriptedDialogRunner : public DialogRunner {
public:
    using Script = std::function<void(ScriptedDialog&)>;

    struct Record {
        int templateId;
        MemoryDialogControls shown;  // the controls right after the fields were shown
        std::vector<OkAnswer> presses;
        bool ok;
    };

    void Push(Script script) { m_scripts.push_back(std::move(script)); }
    // Shortcuts: fill the controls and press OK once; or cancel without touching anything.
    void PushOk(Fill fill = {});
    void PushCancel();

    bool RunModal(CAttributeDlg& dlg) override;

    std::vector<Record> runs;

private:
    std::deque<Script> m_scripts;
};

}  // namespace orvane::test
