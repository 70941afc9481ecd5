// The Body attribute dialog.
#include "dialogs/BodyDlg.h"

void CBodyDlg::DoDataExchange(DataExchange&) {}

BuildResult CBodyDlg::CheckAndBuild() const { return std::string(); }
