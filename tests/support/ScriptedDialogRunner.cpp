// A scripted dialog runner over memory controls.
#include "tests/support/ScriptedDialogRunner.h"

#include <stdexcept>

#include "resources/DialogTemplates.h"

namespace orvane::test {

OkAnswer ScriptedDialog::Ok() {
    // Only a Closed answer sets accepted, so a script may press OK again after a refusal or a
    // failure, but not after the dialog has closed.
    if (accepted) throw std::logic_error("OK pressed on a dialog that has already closed");
    OkAnswer answer = AnswerOf(dlg, dlg.OnOK(controls));
    presses.push_back(answer);
    accepted = answer.outcome == OkOutcome::Closed;
    return answer;
}

void ScriptedDialogRunner::PushOk(Fill fill) {
    Push([fill = std::move(fill)](ScriptedDialog& dialog) {
        if (fill) fill(dialog.controls);
        dialog.Ok();
    });
}

void ScriptedDialogRunner::PushCancel() {
    // A script that never presses OK leaves accepted false, so RunModal returns false.
    Push([](ScriptedDialog&) {});
}

bool ScriptedDialogRunner::RunModal(CAttributeDlg& dlg) {
    const DialogTemplate* tmpl = FindDialogTemplate(dlg.TemplateId());
    if (!tmpl) throw std::logic_error("no template " + std::to_string(dlg.TemplateId()));
    MemoryDialogControls controls(*tmpl);
    dlg.ShowFields(controls);
    Record record{tmpl->id, controls, {}, false};
    ScriptedDialog dialog(dlg, controls);
    // With no script left the dialog ends as if cancelled, yet the run is still recorded.
    if (!m_scripts.empty()) {
        // Taken off the queue before it runs, so a dialog opened from within the script gets the
        // next one.
        Script script = std::move(m_scripts.front());
        m_scripts.pop_front();
        script(dialog);
    }
    record.presses = dialog.presses;
    record.ok = dialog.accepted;
    runs.push_back(std::move(record));
    return dialog.accepted;
}

}  // namespace orvane::test
