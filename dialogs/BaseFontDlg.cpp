// The Base Font Size dialog.
#include "dialogs/BaseFontDlg.h"

// Bounds the size to 1 through 7 in the exchange alone; CheckAndBuild writes whatever m_nSize
// holds.
void CBaseFontDlg::DoDataExchange(DataExchange& dx) {
    dx.SignedNumber(kSize, m_nSize, 1, 7);
}

BuildResult CBaseFontDlg::CheckAndBuild() const {
    std::string tag = "<BASEFONT SIZE=";
    tag += std::to_string(m_nSize);
    tag += ">\r\n";
    return tag;
}
