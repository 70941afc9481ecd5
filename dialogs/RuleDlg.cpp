// The Horizontal Rule dialog.
#include "dialogs/RuleDlg.h"

namespace {

// By alignment button; no choice writes nothing.
constexpr const char* kAlignText[] = {" ALIGN=left", " ALIGN=right", " ALIGN=center"};

}  // namespace

void CRuleDlg::DoDataExchange(DataExchange& dx) {
    dx.Radio(kAlign, m_nAlign);
    dx.Flag(kNoShade, m_bNoShade);
    dx.Number(kSize, m_nSize, 0, 4096);
    dx.Text(kSrc, m_strSrc);
    dx.Number(kWidth, m_nWidth, 0, 1024);
    dx.Flag(kPercent, m_bPercent);
}

BuildResult CRuleDlg::CheckAndBuild() const {
    std::string tag = "<HR";
    if (!m_strSrc.empty()) {
        tag += " SRC=\"";
        tag += m_strSrc;
        tag += "\"";
    }
    if (m_nSize != 0) {
        tag += " SIZE=";
        tag += std::to_string(m_nSize);
    }
    // "Percent" qualifies the width, so without a width it is ignored.
    if (m_nWidth != 0) {
        tag += " WIDTH=";
        tag += std::to_string(m_nWidth);
        if (m_bPercent == 1) tag += "%";
    }
    tag += ByIndex(kAlignText, m_nAlign);
    if (m_bNoShade == 1) tag += " NOSHADE";
    tag += ">\r\n";
    return tag;
}
