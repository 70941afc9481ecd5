// The Clear attribute dialog.
#include "dialogs/ClearDlg.h"

void CClearDlg::DoDataExchange(DataExchange&) {}

BuildResult CClearDlg::CheckAndBuild() const { return std::string(); }
