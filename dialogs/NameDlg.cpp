// The Name attribute dialog.
#include "dialogs/NameDlg.h"

void CNameDlg::DoDataExchange(DataExchange&) {}

BuildResult CNameDlg::CheckAndBuild() const { return std::string(); }
