// The Marquee dialog.
#include "dialogs/MarqueeDlg.h"

#include <cstddef>

#include "dialogs/TagBuilder.h"

namespace {

// Attribute text by radio index; "Scroll" is the element's default and writes nothing.
constexpr const char* kBehaviors[] = {"", " BEHAVIOR=slide", " BEHAVIOR=alternate"};
// Both directions are written out, so only a missing choice (-1) leaves the attribute off.
constexpr const char* kDirections[] = {" DIRECTION=left", " DIRECTION=right"};
// Bare words, unlike the two tables above, because CheckAndBuild writes the attribute name itself.
constexpr const char* kAligns[] = {"top", "middle", "bottom"};

}  // namespace

// The loop count is the one number passed without explicit limits. Height and vertical space allow
// up to 4096, width and horizontal space up to 1024.
void CMarqueeDlg::DoDataExchange(DataExchange& dx) {
    dx.Radio(kBehavior, m_nBehavior);
    dx.Radio(kDirection, m_nDirection);
    dx.Text(kBgColor, m_strBgColor);
    dx.Number(kAmount, m_nAmount, 0, 500);
    dx.Number(kDelay, m_nDelay, 0, 100);
    dx.Number(kWidth, m_nWidth, 0, 1024);
    dx.Radio(kAlign, m_nAlign);
    dx.Number(kHeight, m_nHeight, 0, 4096);
    dx.Flag(kHeightPercent, m_bHeightPercent);
    dx.Flag(kWidthPercent, m_bWidthPercent);
    dx.Number(kHSpace, m_nHSpace, 0, 1024);
    dx.Number(kVSpace, m_nVSpace, 0, 4096);
    dx.Flag(kLoopInfinite, m_bLoopInfinite);
    dx.Number(kLoop, m_nLoop);
}

BuildResult CMarqueeDlg::CheckAndBuild() const {
    std::string tag = "<MARQUEE";
    tag += ByIndex(kBehaviors, m_nBehavior);
    tag += ByIndex(kDirections, m_nDirection);
    // The infinite flag wins over the count: with 5 still in the loop field, the text is
    // LOOP=INFINITE.
    if (m_bLoopInfinite == 1)
        tag += " LOOP=INFINITE";
    else
        orvane::AppendNumber(tag, "LOOP", m_nLoop);
    orvane::AppendNumber(tag, "SCROLLAMOUNT", m_nAmount);
    orvane::AppendNumber(tag, "SCROLLDELAY", m_nDelay);
    orvane::AppendQuoted(tag, "BGCOLOR", m_strBgColor);
    // The flag only changes the suffix, so 50 can mean pixels or percent. The exchange applies the
    // same 1024 limit to either.
    orvane::AppendNumber(tag, "WIDTH", m_nWidth, m_bWidthPercent == 1 ? "%" : "");
    orvane::AppendNumber(tag, "HEIGHT", m_nHeight, m_bHeightPercent == 1 ? "%" : "");
    orvane::AppendNumber(tag, "HSPACE", m_nHSpace);
    orvane::AppendNumber(tag, "VSPACE", m_nVSpace);
    tag += " ALIGN=";
    tag += ByIndex(kAligns, m_nAlign);
    // Leaves one empty line between the tags for the scrolling text.
    tag += ">\r\n\r\n</MARQUEE>";
    return tag;
}
