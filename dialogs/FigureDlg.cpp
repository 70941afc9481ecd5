// The Figure attribute dialog.
#include "dialogs/FigureDlg.h"

void CFigureDlg::DoDataExchange(DataExchange&) {}

BuildResult CFigureDlg::CheckAndBuild() const { return std::string(); }
