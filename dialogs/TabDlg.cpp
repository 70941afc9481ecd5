// The Tab attribute dialog.
#include "dialogs/TabDlg.h"

void CTabDlg::DoDataExchange(DataExchange&) {}

BuildResult CTabDlg::CheckAndBuild() const { return std::string(); }
