// The Meta attribute dialog.
#include "dialogs/MetaDlg.h"

void CMetaDlg::DoDataExchange(DataExchange&) {}

BuildResult CMetaDlg::CheckAndBuild() const { return std::string(); }
