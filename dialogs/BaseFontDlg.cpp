// The BaseFont attribute dialog.
#include "dialogs/BaseFontDlg.h"

void CBaseFontDlg::DoDataExchange(DataExchange&) {}

BuildResult CBaseFontDlg::CheckAndBuild() const { return std::string(); }
