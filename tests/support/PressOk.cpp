// Pressing OK over memory controls, and the answers tests compare a press with.
#include "tests/support/PressOk.h"

#include <ostream>
#include <stdexcept>
#include <utility>
#include <variant>

#include "resources/DialogTemplates.h"

namespace orvane::test {

OkAnswer Built(std::string text) {
    return {OkOutcome::Closed, {}, 0, std::move(text)};
}

OkAnswer Failed(std::string message) {
    return {OkOutcome::Failed, std::move(message), 0, {}};
}

OkAnswer Refused(int control, std::string message) {
    return {OkOutcome::Refused, std::move(message), control, {}};
}

// Reads m_strTag as it stands now, so call it after OnOK has returned and before anything else
// changes the dialog.
OkAnswer AnswerOf(const CAttributeDlg& dlg, const OkResult& result) {
    return {result.outcome, result.message, result.control, dlg.m_strTag};
}

// Takes the text from the returned value, not from m_strTag: the dialog is const here and no
// controls are involved.
OkAnswer BuildOf(const CAttributeDlg& dlg) {
    BuildResult built = dlg.CheckAndBuild();
    if (auto* failure = std::get_if<BuildFailure>(&built)) return Failed(std::move(failure->message));
    return Built(std::move(std::get<std::string>(built)));
}

std::ostream& operator<<(std::ostream& out, const OkAnswer& answer) {
    // Each test rebuilds an answer from the fields it would print and compares it whole. A Closed
    // answer that also carries control 5 equals none of the three, so it falls through to the form
    // that shows every field.
    if (answer == Built(answer.tag)) return out << "Built(\"" << answer.tag << "\")";
    if (answer == Failed(answer.message)) return out << "Failed(\"" << answer.message << "\")";
    if (answer == Refused(answer.control, answer.message))
        return out << "Refused(" << answer.control << ", \"" << answer.message << "\")";
    // Indexed by the outcome's value, so the names must stand in the order of OkOutcome's
    // enumerators.
    const char* const outcomes[] = {"Closed", "Refused", "Failed"};
    return out << "{" << outcomes[static_cast<int>(answer.outcome)] << ", message \"" << answer.message
               << "\", control " << answer.control << ", tag \"" << answer.tag << "\"}";
}

OkAnswer PressOk(CAttributeDlg& dlg, const Fill& fill) {
    const DialogTemplate* tmpl = FindDialogTemplate(dlg.TemplateId());
    if (!tmpl) throw std::logic_error("no template " + std::to_string(dlg.TemplateId()));
    MemoryDialogControls controls(*tmpl);
    // The fields are shown before fill runs, so that what fill enters is what OnOK reads.
    dlg.ShowFields(controls);
    if (fill) fill(controls);
    return AnswerOf(dlg, dlg.OnOK(controls));
}

}  // namespace orvane::test
