// The Align attribute dialog.
#include "dialogs/AlignDlg.h"

void CAlignDlg::DoDataExchange(DataExchange&) {}

BuildResult CAlignDlg::CheckAndBuild() const { return std::string(); }
