// The Table dialog.
#include "dialogs/TableDlg.h"

#include "dialogs/TagBuilder.h"

namespace {

// By "Align" button; the first, "None", writes nothing.
constexpr const char* kAlignText[] = {
    "",
    " ALIGN=left",
    " ALIGN=center",
    " ALIGN=right",
    " ALIGN=justify",
    " ALIGN=bleedleft",
    " ALIGN=bleedright",
};

// By "Units" button; the first, "Pixels", writes nothing.
constexpr const char* kUnitsText[] = {"", " UNITS=en", " UNITS=relative"};

}  // namespace

namespace orvane {

void AppendTableAlign(std::string& tag, int align) {
    tag += ByIndex(kAlignText, align);
}

void AppendColSpec(std::string& tag, const std::string& colSpec, const std::string& decimalPoint) {
    if (colSpec.empty()) return;
    AppendQuoted(tag, "COLSPEC", colSpec);
    AppendQuoted(tag, "DP", decimalPoint);
}

}  // namespace orvane

void CTableDlg::DoDataExchange(DataExchange& dx) {
    dx.Radio(kAlign, m_nAlign);
    dx.Number(kBorder, m_nBorder, 0, 4096);
    dx.Text(kColSpec, m_strColSpec);
    dx.Text(kDecimalPoint, m_strDecimalPoint, 1);
    dx.Flag(kNoFlow, m_bNoFlow);
    dx.Flag(kNoWrap, m_bNoWrap);
    dx.Radio(kUnits, m_nUnits);
    dx.Number(kWidth, m_nWidth, 0, 4096);
    dx.Number(kCellPadding, m_nCellPadding, 0, 1024);
}

BuildResult CTableDlg::CheckAndBuild() const {
    // The border is always written, 0 included.
    std::string tag = "<TABLE BORDER=";
    tag += std::to_string(m_nBorder);
    orvane::AppendNumber(tag, "WIDTH", m_nWidth);
    orvane::AppendNumber(tag, "CELLPADDING", m_nCellPadding);
    // The units are written whether or not a width is given.
    tag += ByIndex(kUnitsText, m_nUnits);
    orvane::AppendTableAlign(tag, m_nAlign);
    orvane::AppendColSpec(tag, m_strColSpec, m_strDecimalPoint);
    if (m_bNoFlow == 1) tag += " NOFLOW";
    if (m_bNoWrap == 1) tag += " NOWRAP";
    tag += ">\r\n\r\n</TABLE>";
    return tag;
}
