// The Sound attribute dialog.
#include "dialogs/SoundDlg.h"

void CSoundDlg::DoDataExchange(DataExchange&) {}

BuildResult CSoundDlg::CheckAndBuild() const { return std::string(); }
