// The Select attribute dialog.
#include "dialogs/SelectDlg.h"

void CSelectDlg::DoDataExchange(DataExchange&) {}

BuildResult CSelectDlg::CheckAndBuild() const { return std::string(); }
