// The Ident attribute dialog.
#include "dialogs/IdentDlg.h"

void CIdentDlg::DoDataExchange(DataExchange&) {}

BuildResult CIdentDlg::CheckAndBuild() const { return std::string(); }
