// A dialog runner for tests: each run shows the fields in memory controls and plays a script on them.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "dialogs/AttributeDlg.h"
#include "dialogs/DialogRunner.h"
#include "framework/DialogControls.h"

namespace orvane::test {

// One open dialog as a script sees it: the controls as shown, and the OK button.
class ScriptedDialog {
public:
    ScriptedDialog(CAttributeDlg& dlg, MemoryDialogControls& controls) : dlg(dlg), controls(controls) {}

    CAttributeDlg& dlg;
    MemoryDialogControls& controls;
    std::vector<OkResult> presses;  // every press of OK, in order
    bool accepted = false;

    // Presses OK: the framework's OK sequence; a Closed outcome ends the run with OK.
    OkResult Ok();
};

// Runs each dialog with the next queued script; a run without a script, or whose script returns
// without an accepted OK, ends as Cancel does. Every run is recorded.
class ScriptedDialogRunner : public DialogRunner {
public:
    using Script = std::function<void(ScriptedDialog&)>;

    struct Record {
        int templateId;
        MemoryDialogControls shown;  // the controls right after the fields were shown
        std::vector<OkResult> presses;
        bool ok;
    };

    void Push(Script script) { m_scripts.push_back(std::move(script)); }
    // Shortcuts: fill the controls and press OK once; or cancel without touching anything.
    void PushOk(std::function<void(MemoryDialogControls&)> fill = {});
    void PushCancel();

    bool RunModal(CAttributeDlg& dlg) override;

    std::vector<Record> runs;

private:
    std::deque<Script> m_scripts;
};

// Shows a dialog's fields in memory controls of its template, lets `fill` act as the user, then
// presses OK once.
OkResult PressOk(CAttributeDlg& dlg, const std::function<void(MemoryDialogControls&)>& fill = {});

}  // namespace orvane::test
