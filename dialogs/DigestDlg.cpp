// The Message Digest dialog.
#include "dialogs/DigestDlg.h"

void CDigestDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(kDigest, m_strDigest);
}

BuildResult CDigestDlg::CheckAndBuild() const {
    // An empty digest builds the empty text: the command still inserts it, deleting the selection.
    if (m_strDigest.empty()) return std::string();
    std::string tag = " MD=\"";
    tag += m_strDigest;
    tag += "\"";
    return tag;
}
