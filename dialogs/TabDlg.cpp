// The Tab dialog.
#include "dialogs/TabDlg.h"

#include "dialogs/TagBuilder.h"

// Ties the tab stop's controls to fields and builds one TAB tag from them. Two checks run before
// any text is built, so a failure carries only its message.
void CTabDlg::DoDataExchange(DataExchange& dx) {
    dx.Radio(kAlign, m_nAlign);
    dx.Text(kDecimalPoint, m_strDecimalPoint, 1);
    dx.Text(kTabId, m_strTabId);
    dx.Number(kIndent, m_nIndent, 0, 1024);
    dx.Flag(kTo, m_bTo);
}

BuildResult CTabDlg::CheckAndBuild() const {
    if (m_strTabId.empty()) return BuildFailure{"You must supply the tab ID!"};
    // Only decimal alignment demands the separator, so DP is never written empty below.
    if (m_nAlign == kDecimal && m_strDecimalPoint.empty())
        return BuildFailure{"You must supply a decimal separator for decimal alignment!"};
    std::string tag = "<TAB";
    // The same identifier serves both forms, without quotes: t1 becomes TO=t1 with the flag set
    // and ID=t1 otherwise.
    tag += m_bTo == 1 ? " TO=" : " ID=";
    tag += m_strTabId;
    orvane::AppendNumber(tag, "INDENT", m_nIndent);
    // The decimal point is kept whatever the alignment, but written only with "Decimal".
    switch (m_nAlign) {
        case 1:
            tag += " ALIGN=left";
            break;
        case 2:
            tag += " ALIGN=middle";
            break;
        case 3:
            tag += " ALIGN=right";
            break;
        case kDecimal:
            tag += " ALIGN=decimal DP=\"";
            tag += m_strDecimalPoint;
            tag += "\"";
            break;
        // Index 0 and the unchosen -1 end here and write no ALIGN.
        default:
            break;
    }
    tag += ">\r\n";
    return tag;
}
