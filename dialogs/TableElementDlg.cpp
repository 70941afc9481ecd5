// The Table Element dialog.
#include "dialogs/TableElementDlg.h"

#include "dialogs/TagBuilder.h"

#include "dialogs/TableDlg.h"

namespace {

// By "Type" button. The command always chooses one; without a choice no tag name is written.
constexpr const char* kTypeText[] = {"<TD", "<TR", "<TH"};

// By "Vertical Align" button; the first, "None", writes nothing.
constexpr const char* kVAlignText[] = {"", " VALIGN=top", " VALIGN=middle", " VALIGN=bottom"};

}  // namespace

void CTableElementDlg::DoDataExchange(DataExchange& dx) {
    dx.Radio(kAlign, m_nAlign);
    dx.Number(kColSpan, m_nColSpan, 0, 100);
    dx.Text(kColSpec, m_strColSpec);
    dx.Text(kDecimalPoint, m_strDecimalPoint, 1);
    dx.Flag(kNoWrap, m_bNoWrap);
    dx.Number(kRowSpan, m_nRowSpan, 0, 100);
    dx.Radio(kType, m_nType);
    dx.Radio(kVAlign, m_nVAlign);
}

BuildResult CTableElementDlg::CheckAndBuild() const {
    std::string tag;
    tag += ByIndex(kTypeText, m_nType);
    // The row span comes first, although the dialog shows the column span first.
    orvane::AppendNumber(tag, "ROWSPAN", m_nRowSpan);
    orvane::AppendNumber(tag, "COLSPAN", m_nColSpan);
    tag += ByIndex(kVAlignText, m_nVAlign);
    orvane::AppendTableAlign(tag, m_nAlign);
    orvane::AppendColSpec(tag, m_strColSpec, m_strDecimalPoint);
    if (m_bNoWrap == 1) tag += " NOWRAP";
    tag += ">";
    return tag;
}
