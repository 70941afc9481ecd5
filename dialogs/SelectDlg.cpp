// The Select dialog.
#include "dialogs/SelectDlg.h"

namespace {

// The image alignment by m_nAlign; "None" writes nothing.
constexpr const char* kAlignText[] = {"",           " ALIGN=left",   " ALIGN=right",
                                      " ALIGN=top", " ALIGN=middle", " ALIGN=bottom"};

}  // namespace

void CSelectDlg::DoDataExchange(DataExchange& dx) {
    dx.Radio(kAlign, m_nAlign);
    dx.Flag(kMultiple, m_bMultiple);
    dx.Flag(kDisabled, m_bDisabled);
    dx.Flag(kEns, m_bEns);
    dx.Text(kError, m_strError);
    dx.Number(kHeight, m_nHeight, 0, 4096);
    dx.Text(kSrc, m_strSrc);
    dx.Text(kName, m_strName);
    dx.Number(kSize, m_nSize, 1, 500);
    dx.Number(kWidth, m_nWidth);
}

BuildResult CSelectDlg::CheckAndBuild() const {
    if (m_strName.empty()) return BuildFailure{"You must supply the select control name!"};
    std::string tag = "<SELECT";
    tag += " NAME=\"";
    tag += m_strName;
    tag += "\" SIZE=";
    tag += std::to_string(m_nSize);
    // The alignment and the measures belong to the image: without a source they are left out.
    if (!m_strSrc.empty()) {
        tag += " SRC=\"";
        tag += m_strSrc;
        tag += "\"";
        tag += ByIndex(kAlignText, m_nAlign);
        if (m_nWidth != 0) {
            tag += " WIDTH=";
            tag += std::to_string(m_nWidth);
            if (m_bEns == 1) tag += "en";
        }
        if (m_nHeight != 0) {
            tag += " HEIGHT=";
            tag += std::to_string(m_nHeight);
            if (m_bEns == 1) tag += "en";
        }
    }
    if (!m_strError.empty()) {
        tag += " ERROR=\"";
        tag += m_strError;
        tag += "\"";
    }
    if (m_bMultiple == 1) tag += " MULTIPLE";
    if (m_bDisabled == 1) tag += " DISABLED";
    tag += ">\r\n\r\n</SELECT>";
    return tag;
}
