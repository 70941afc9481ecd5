// The Body dialog.
#include "dialogs/BodyDlg.h"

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
    if (!m_strBackground.empty()) tag += " BACKGROUND=\"" + m_strBackground + "\"";
    // The watermark property is written on its own too, without a background image.
    if (m_bFixed == 1) tag += " BGPROPERTIES=FIXED";
    if (!m_strBgColor.empty()) tag += " BGCOLOR=\"" + m_strBgColor + "\"";
    if (!m_strText.empty()) tag += " TEXT=\"" + m_strText + "\"";
    if (!m_strLink.empty()) tag += " LINK=\"" + m_strLink + "\"";
    if (!m_strVLink.empty()) tag += " VLINK=\"" + m_strVLink + "\"";
    if (!m_strALink.empty()) tag += " ALINK=\"" + m_strALink + "\"";
    if (m_nTopMargin != 0) tag += " TOPMARGIN=" + std::to_string(m_nTopMargin);
    if (m_nLeftMargin != 0) tag += " LEFTMARGIN=" + std::to_string(m_nLeftMargin);
    tag += ">\r\n\r\n</BODY>";
    return tag;
}
