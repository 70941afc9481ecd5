// The Font Size dialog.
#include "dialogs/FontSizeDlg.h"

void CFontSizeDlg::DoDataExchange(DataExchange& dx) {
    dx.SignedNumber(kSize, m_nSize, 1, 7);
    dx.Radio(kRelation, m_nRelation);
}

BuildResult CFontSizeDlg::CheckAndBuild() const {
    std::string tag = "<FONT";
    tag += " SIZE=";
    // "Absolute" (and no choice at all) writes the size without a sign.
    if (m_nRelation == 0) tag += "+";
    if (m_nRelation == 1) tag += "-";
    tag += std::to_string(m_nSize);
    tag += "></FONT>";
    return tag;
}
