// The Base URL dialog.
#include "dialogs/BaseUrlDlg.h"

// Turns one text field into a BASE line ending in CRLF; an empty URL fails before any text is
// built.
void CBaseUrlDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(kUrl, m_strUrl);
}

BuildResult CBaseUrlDlg::CheckAndBuild() const {
    if (m_strUrl.empty()) return BuildFailure{"You must supply the URL!"};
    std::string tag = "<BASE HREF=\"";
    tag += m_strUrl;
    tag += "\">\r\n";
    return tag;
}
