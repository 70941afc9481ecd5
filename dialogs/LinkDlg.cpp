// The URL Link dialog.
#include "dialogs/LinkDlg.h"

// Wraps one required URL in an A element left empty for the link text, with no line break after
// it.
void CLinkDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(kUrl, m_strUrl);
}

BuildResult CLinkDlg::CheckAndBuild() const {
    if (m_strUrl.empty()) return BuildFailure{"You must supply the link URL!"};
    std::string tag = "<A HREF=\"";
    tag += m_strUrl;
    tag += "\"></A>";
    return tag;
}
