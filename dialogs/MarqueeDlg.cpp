// The Marquee attribute dialog.
#include "dialogs/MarqueeDlg.h"

void CMarqueeDlg::DoDataExchange(DataExchange&) {}

BuildResult CMarqueeDlg::CheckAndBuild() const { return std::string(); }
