// The Digest attribute dialog.
#include "dialogs/DigestDlg.h"

void CDigestDlg::DoDataExchange(DataExchange&) {}

BuildResult CDigestDlg::CheckAndBuild() const { return std::string(); }
