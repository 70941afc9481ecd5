// The Image attribute dialog.
#include "dialogs/ImageDlg.h"

void CImageDlg::DoDataExchange(DataExchange&) {}

BuildResult CImageDlg::CheckAndBuild() const { return std::string(); }
