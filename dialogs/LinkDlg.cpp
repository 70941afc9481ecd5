// The Link attribute dialog.
#include "dialogs/LinkDlg.h"

void CLinkDlg::DoDataExchange(DataExchange&) {}

BuildResult CLinkDlg::CheckAndBuild() const { return std::string(); }
