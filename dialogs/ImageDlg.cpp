// The Image dialog.
#include "dialogs/ImageDlg.h"

#include "dialogs/TagBuilder.h"

namespace {

// By radio index; index 0 of the alignment ("None") writes no attribute.
constexpr const char* kUnitWords[] = {"pixels", "en", "percent"};
constexpr const char* kAlignWords[] = {"", "left", "right", "top", "middle", "bottom"};

}  // namespace

void CImageDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(kSrc, m_strSrc);
    dx.Flag(kIsMap, m_bIsMap);
    dx.Text(kUseMap, m_strUseMap);
    dx.Text(kAlt, m_strAlt);
    dx.Radio(kUnits, m_nUnits);
    dx.Radio(kAlign, m_nAlign);
    dx.Number(kHeight, m_nHeight, 0, 1024);
    dx.Number(kWidth, m_nWidth, 0, 1024);
    dx.Number(kBorder, m_nBorder, 0, 100);
    dx.Text(kDynSrc, m_strDynSrc);
    dx.Number(kHSpace, m_nHSpace, 0, 1024);
    dx.Number(kLoop, m_nLoop);
    dx.Flag(kLoopInfinite, m_bLoopInfinite);
    dx.Flag(kMouseOver, m_bMouseOver);
    dx.Flag(kFileOpen, m_bFileOpen);
    dx.Number(kVSpace, m_nVSpace, 0, 1024);
}

BuildResult CImageDlg::CheckAndBuild() const {
    if (m_strSrc.empty()) return BuildFailure{"You must supply the image SRC URL!"};

    std::string tag = "<IMG";
    orvane::AppendQuoted(tag, "DYNSRC", m_strDynSrc);
    // Start and loop belong to a dynamic source but are written whether one is given or not.
    if (m_bFileOpen == 1 || m_bMouseOver == 1) {
        tag += " START=";
        if (m_bFileOpen == 1) tag += "fileopen";
        if (m_bFileOpen == 1 && m_bMouseOver == 1)
            tag += ",mouseover";
        else if (m_bMouseOver == 1)
            tag += "mouseover";
    }
    if (m_bLoopInfinite == 1)
        tag += " LOOP=INFINITE";
    else
        orvane::AppendNumber(tag, "LOOP", m_nLoop);
    tag += " SRC=\"" + m_strSrc + "\"";
    orvane::AppendNumber(tag, "WIDTH", m_nWidth);
    orvane::AppendNumber(tag, "HEIGHT", m_nHeight);
    // With no units button chosen there is no word to write, and a bare "UNITS=" would be broken
    // markup; the command always opens with "Pixels" chosen, so this only guards the dialog alone.
    if (m_nWidth != 0 || m_nHeight != 0) orvane::AppendWord(tag, "UNITS", ByIndex(kUnitWords, m_nUnits));
    orvane::AppendWord(tag, "ALIGN", ByIndex(kAlignWords, m_nAlign));
    orvane::AppendNumber(tag, "BORDER", m_nBorder);
    orvane::AppendNumber(tag, "HSPACE", m_nHSpace);
    orvane::AppendNumber(tag, "VSPACE", m_nVSpace);
    if (m_bIsMap == 1) tag += " ISMAP";
    orvane::AppendQuoted(tag, "USEMAP", m_strUseMap);
    orvane::AppendQuoted(tag, "ALT", m_strAlt);
    tag += ">\r\n";
    return tag;
}
