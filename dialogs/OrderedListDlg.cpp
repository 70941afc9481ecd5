// The OrderedList attribute dialog.
#include "dialogs/OrderedListDlg.h"

void COrderedListDlg::DoDataExchange(DataExchange&) {}

BuildResult COrderedListDlg::CheckAndBuild() const { return std::string(); }
