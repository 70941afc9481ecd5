// The Dingbat attribute dialog.
#include "dialogs/DingbatDlg.h"

void CDingbatDlg::DoDataExchange(DataExchange&) {}

BuildResult CDingbatDlg::CheckAndBuild() const { return std::string(); }
