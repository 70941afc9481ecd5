// The OK sequence shared by every attribute dialog.
#include "dialogs/AttributeDlg.h"

#include "framework/DialogControls.h"

// Runs one DoDataExchange in both directions: Show fills the controls, and Read on OK fills the
// fields, which CheckAndBuild then turns into text.
void CAttributeDlg::ShowFields(DialogControls& controls) {
    DataExchange dx(controls, DataExchange::Direction::Show);
    DoDataExchange(dx);
}

OkResult CAttributeDlg::OnOK(DialogControls& controls) {
    DataExchange dx(controls, DataExchange::Direction::Read);
    DoDataExchange(dx);
    // Tested before building, because CheckAndBuild relies on the ranges the exchange enforces and
    // does not repeat them.
    if (dx.Refused()) return {OkOutcome::Refused, dx.Message(), dx.RefusedControl()};
    BuildResult built = CheckAndBuild();
    if (auto* failure = std::get_if<BuildFailure>(&built)) return {OkOutcome::Failed, failure->message};
    m_strTag = std::move(std::get<std::string>(built));
    return {OkOutcome::Closed, {}};
}
