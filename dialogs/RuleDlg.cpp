// The Horizontal Rule dialog.
#include "dialogs/RuleDlg.h"

#include "dialogs/TagBuilder.h"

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
    orvane::AppendQuoted(tag, "SRC", m_strSrc);
    orvane::AppendNumber(tag, "SIZE", m_nSize);
    // "Percent" qualifies the width, so without a width it is ignored.
    orvane::AppendNumber(tag, "WIDTH", m_nWidth, m_bPercent == 1 ? "%" : "");
    tag += ByIndex(kAlignText, m_nAlign);
    if (m_bNoShade == 1) tag += " NOSHADE";
    tag += ">\r\n";
    return tag;
}
