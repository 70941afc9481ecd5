// The Input attribute dialog.
#include "dialogs/InputDlg.h"

void CInputDlg::DoDataExchange(DataExchange&) {}

BuildResult CInputDlg::CheckAndBuild() const { return std::string(); }
