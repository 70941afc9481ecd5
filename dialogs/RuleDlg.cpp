// The Rule attribute dialog.
#include "dialogs/RuleDlg.h"

void CRuleDlg::DoDataExchange(DataExchange&) {}

BuildResult CRuleDlg::CheckAndBuild() const { return std::string(); }
