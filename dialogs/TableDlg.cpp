// The Table attribute dialog.
#include "dialogs/TableDlg.h"

void CTableDlg::DoDataExchange(DataExchange&) {}

BuildResult CTableDlg::CheckAndBuild() const { return std::string(); }
