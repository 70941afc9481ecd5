// The Area attribute dialog.
#include "dialogs/AreaDlg.h"

void CAreaDlg::DoDataExchange(DataExchange&) {}

BuildResult CAreaDlg::CheckAndBuild() const { return std::string(); }
