// The DocType attribute dialog.
#include "dialogs/DocTypeDlg.h"

void CDocTypeDlg::DoDataExchange(DataExchange&) {}

BuildResult CDocTypeDlg::CheckAndBuild() const { return std::string(); }
