// The Ordered List dialog.
#include "dialogs/OrderedListDlg.h"

#include "dialogs/TagBuilder.h"

// Ties the list's controls to fields and builds an empty OL block from those fields, the heading
// excluded.
void COrderedListDlg::DoDataExchange(DataExchange& dx) {
    dx.Flag(kCompact, m_bCompact);
    dx.Flag(kContinue, m_bContinue);
    dx.Text(kHeading, m_strHeading);
    dx.Number(kSeqNum, m_nSeqNum);
}

BuildResult COrderedListDlg::CheckAndBuild() const {
    std::string tag = "<OL";
    if (m_bCompact == 1) tag += " COMPACT";
    if (m_bContinue == 1) tag += " CONTINUE";
    // A number of 0 writes no SEQNUM; 5 writes SEQNUM=5.
    orvane::AppendNumber(tag, "SEQNUM", m_nSeqNum);
    tag += ">\r\n\r\n</OL>";
    return tag;
}
