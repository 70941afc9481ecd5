// The FontSize attribute dialog.
#include "dialogs/FontSizeDlg.h"

void CFontSizeDlg::DoDataExchange(DataExchange&) {}

BuildResult CFontSizeDlg::CheckAndBuild() const { return std::string(); }
