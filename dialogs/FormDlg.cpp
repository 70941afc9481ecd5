// The Form attribute dialog.
#include "dialogs/FormDlg.h"

void CFormDlg::DoDataExchange(DataExchange&) {}

BuildResult CFormDlg::CheckAndBuild() const { return std::string(); }
