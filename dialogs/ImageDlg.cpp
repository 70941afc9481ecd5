// The Image dialog.
#include "dialogs/ImageDlg.h"

#include <iterator>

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
    if (!m_strDynSrc.empty()) tag += " DYNSRC=\"" + m_strDynSrc + "\"";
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
    else if (m_nLoop != 0)
        tag += " LOOP=" + std::to_string(m_nLoop);
    tag += " SRC=\"" + m_strSrc + "\"";
    if (m_nWidth != 0) tag += " WIDTH=" + std::to_string(m_nWidth);
    if (m_nHeight != 0) tag += " HEIGHT=" + std::to_string(m_nHeight);
    // With no units button chosen there is no word to write, and a bare "UNITS=" would be broken
    // markup; the command always opens with "Pixels" chosen, so this only guards the dialog alone.
    if ((m_nWidth != 0 || m_nHeight != 0) && m_nUnits >= 0 && m_nUnits < int(std::size(kUnitWords)))
        tag += std::string(" UNITS=") + kUnitWords[m_nUnits];
    if (m_nAlign > 0 && m_nAlign < int(std::size(kAlignWords)))
        tag += std::string(" ALIGN=") + kAlignWords[m_nAlign];
    if (m_nBorder != 0) tag += " BORDER=" + std::to_string(m_nBorder);
    if (m_nHSpace != 0) tag += " HSPACE=" + std::to_string(m_nHSpace);
    if (m_nVSpace != 0) tag += " VSPACE=" + std::to_string(m_nVSpace);
    if (m_bIsMap == 1) tag += " ISMAP";
    if (!m_strUseMap.empty()) tag += " USEMAP=\"" + m_strUseMap + "\"";
    if (!m_strAlt.empty()) tag += " ALT=\"" + m_strAlt + "\"";
    tag += ">\r\n";
    return tag;
}
