// The UnorderedList attribute dialog.
#include "dialogs/UnorderedListDlg.h"

void CUnorderedListDlg::DoDataExchange(DataExchange&) {}

BuildResult CUnorderedListDlg::CheckAndBuild() const { return std::string(); }
