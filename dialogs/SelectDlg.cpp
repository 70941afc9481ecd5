// The Select dialog.
#include "dialogs/SelectDlg.h"

#include "dialogs/TagBuilder.h"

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
    // The range starts at 1, and CheckAndBuild writes this number whatever its value.
    dx.Number(kSize, m_nSize, 1, 500);
    dx.Number(kWidth, m_nWidth);
}

// Yields either a failure message or a whole block, never a partial tag: the name is tested before
// any text is built.
BuildResult CSelectDlg::CheckAndBuild() const {
    if (m_strName.empty()) return BuildFailure{"You must supply the select control name!"};
    std::string tag = "<SELECT";
    tag += " NAME=\"";
    tag += m_strName;
    tag += "\" SIZE=";
    // Appended directly because AppendNumber drops a 0; this way SIZE follows NAME in every tag.
    tag += std::to_string(m_nSize);
    // The alignment and the measures belong to the image: without a source they are left out.
    if (!m_strSrc.empty()) {
        orvane::AppendQuoted(tag, "SRC", m_strSrc);
        tag += ByIndex(kAlignText, m_nAlign);
        // One unit serves both measures: with the flag set, a width of 10 gives WIDTH=10en, while
        // a height of 0 drops HEIGHT together with its unit.
        const char* unit = m_bEns == 1 ? "en" : "";
        orvane::AppendNumber(tag, "WIDTH", m_nWidth, unit);
        orvane::AppendNumber(tag, "HEIGHT", m_nHeight, unit);
    }
    orvane::AppendQuoted(tag, "ERROR", m_strError);
    if (m_bMultiple == 1) tag += " MULTIPLE";
    if (m_bDisabled == 1) tag += " DISABLED";
    tag += ">\r\n\r\n</SELECT>";
    return tag;
}
