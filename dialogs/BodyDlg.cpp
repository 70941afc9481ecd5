// The Body dialog.
#include "dialogs/BodyDlg.h"

#include "dialogs/TagBuilder.h"

// Builds a BODY element from fields that are all optional, so CheckAndBuild has no failure path.
// The exchange goes through the controls in its own order, while the order of the attributes in
// the text is set by CheckAndBuild alone. Margin limits are enforced only during the exchange.
void CBodyDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(kALink, m_strALink);
    dx.Text(kBackground, m_strBackground);
    dx.Text(kBgColor, m_strBgColor);
    dx.Text(kLink, m_strLink);
    dx.Text(kText, m_strText);
    dx.Text(kVLink, m_strVLink);
    dx.Flag(kFixed, m_bFixed);
    dx.Number(kLeftMargin, m_nLeftMargin, 0, 1024);
    dx.Number(kTopMargin, m_nTopMargin, 0, 4096);
}

BuildResult CBodyDlg::CheckAndBuild() const {
    std::string tag = "<BODY";
    orvane::AppendQuoted(tag, "BACKGROUND", m_strBackground);
    // The watermark property is written on its own too, without a background image.
    if (m_bFixed == 1) tag += " BGPROPERTIES=FIXED";
    orvane::AppendQuoted(tag, "BGCOLOR", m_strBgColor);
    orvane::AppendQuoted(tag, "TEXT", m_strText);
    orvane::AppendQuoted(tag, "LINK", m_strLink);
    orvane::AppendQuoted(tag, "VLINK", m_strVLink);
    orvane::AppendQuoted(tag, "ALINK", m_strALink);
    orvane::AppendNumber(tag, "TOPMARGIN", m_nTopMargin);
    orvane::AppendNumber(tag, "LEFTMARGIN", m_nLeftMargin);
    // Two line breaks leave one empty line between the tags for the content.
    tag += ">\r\n\r\n</BODY>";
    return tag;
}
