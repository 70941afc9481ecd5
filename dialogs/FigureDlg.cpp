// The Figure dialog.
#include "dialogs/FigureDlg.h"

#include "dialogs/TagBuilder.h"

namespace {

// By radio index; index 0 ("Pixels", "None") writes nothing.
constexpr const char* kUnitAttributes[] = {"", " UNITS=en", " UNITS=relative"};
// Entries must stay in the order of the alignment buttons, since m_nAlign is the index: 5 gives
// ALIGN=bleedleft, and -1 writes nothing, just as 0 does.
constexpr const char* kAlignAttributes[] = {
    "",
    " ALIGN=left",
    " ALIGN=right",
    " ALIGN=center",
    " ALIGN=justify",
    " ALIGN=bleedleft",
    " ALIGN=bleedright",
};

}  // namespace

void CFigureDlg::DoDataExchange(DataExchange& dx) {
    dx.Radio(kAlign, m_nAlign);
    dx.Number(kHeight, m_nHeight);
    dx.Text(kImageMap, m_strImageMap);
    dx.Flag(kNoFlow, m_bNoFlow);
    dx.Text(kSrc, m_strSrc);
    dx.Radio(kUnits, m_nUnits);
    dx.Number(kWidth, m_nWidth);
}

BuildResult CFigureDlg::CheckAndBuild() const {
    std::string tag = "<FIG";
    orvane::AppendQuoted(tag, "SRC", m_strSrc);
    if (m_bNoFlow == 1) tag += " NOFLOW";
    orvane::AppendNumber(tag, "WIDTH", m_nWidth);
    orvane::AppendNumber(tag, "HEIGHT", m_nHeight);
    // Units only qualify a size, so one nonzero dimension is enough: width 0, height 40 and unit
    // index 1 add UNITS=en, while two zeros drop the chosen unit.
    if (m_nWidth != 0 || m_nHeight != 0) tag += ByIndex(kUnitAttributes, m_nUnits);
    tag += ByIndex(kAlignAttributes, m_nAlign);
    orvane::AppendQuoted(tag, "IMAGEMAP", m_strImageMap);
    tag += ">\r\n\r\n</FIG>";
    return tag;
}
