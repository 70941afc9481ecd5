// The Meta dialog.
#include "dialogs/MetaDlg.h"

void CMetaDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(kContent, m_strContent);
    dx.Text(kHttpEquiv, m_strHttpEquiv);
    dx.Text(kName, m_strName);
}

BuildResult CMetaDlg::CheckAndBuild() const {
    // CONTENT comes first, whatever the order of the edits on screen.
    std::string tag = "<META";
    if (!m_strContent.empty()) tag += " CONTENT=\"" + m_strContent + "\"";
    if (!m_strHttpEquiv.empty()) tag += " HTTP-EQUIV=\"" + m_strHttpEquiv + "\"";
    if (!m_strName.empty()) tag += " NAME=\"" + m_strName + "\"";
    tag += ">\r\n";
    return tag;
}
