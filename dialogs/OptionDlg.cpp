// The Option attribute dialog.
#include "dialogs/OptionDlg.h"

void COptionDlg::DoDataExchange(DataExchange&) {}

BuildResult COptionDlg::CheckAndBuild() const { return std::string(); }
