// The Meta dialog.
#include "dialogs/MetaDlg.h"

#include "dialogs/TagBuilder.h"

void CMetaDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(kContent, m_strContent);
    dx.Text(kHttpEquiv, m_strHttpEquiv);
    dx.Text(kName, m_strName);
}

BuildResult CMetaDlg::CheckAndBuild() const {
    // CONTENT comes first, whatever the order of the edits on screen.
    std::string tag = "<META";
    orvane::AppendQuoted(tag, "CONTENT", m_strContent);
    orvane::AppendQuoted(tag, "HTTP-EQUIV", m_strHttpEquiv);
    orvane::AppendQuoted(tag, "NAME", m_strName);
    tag += ">\r\n";
    return tag;
}
