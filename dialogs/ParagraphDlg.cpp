// The Paragraph attribute dialog.
#include "dialogs/ParagraphDlg.h"

void CParagraphDlg::DoDataExchange(DataExchange&) {}

BuildResult CParagraphDlg::CheckAndBuild() const { return std::string(); }
