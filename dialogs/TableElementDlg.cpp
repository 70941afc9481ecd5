// The TableElement attribute dialog.
#include "dialogs/TableElementDlg.h"

void CTableElementDlg::DoDataExchange(DataExchange&) {}

BuildResult CTableElementDlg::CheckAndBuild() const { return std::string(); }
