// The Unordered List dialog.
#include "dialogs/UnorderedListDlg.h"

#include "dialogs/TagBuilder.h"

// Ties the list's controls to fields and builds an empty UL block from them, the heading excluded.
// Attributes keep a fixed order, with SRC first and WRAP last.
void CUnorderedListDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(kSrc, m_strSrc);
    dx.Flag(kCompact, m_bCompact);
    dx.Text(kHeading, m_strHeading);
    dx.Flag(kPlain, m_bPlain);
    dx.Radio(kWrap, m_nWrap);
}

BuildResult CUnorderedListDlg::CheckAndBuild() const {
    std::string tag = "<UL";
    orvane::AppendQuoted(tag, "SRC", m_strSrc);
    if (m_bCompact == 1) tag += " COMPACT";
    if (m_bPlain == 1) tag += " PLAIN";
    // "None" (0) and no choice (-1) write no WRAP.
    if (m_nWrap == 1) tag += " WRAP=horiz";
    // The two tests exclude each other, so at most one WRAP is written.
    if (m_nWrap == 2) tag += " WRAP=vert";
    tag += ">\r\n\r\n</UL>";
    return tag;
}
