// The Input dialog.
#include "dialogs/InputDlg.h"

#include "dialogs/TagBuilder.h"

namespace {

// The image alignment by m_nAlign; "None" writes nothing. Right, top and bottom begin with two blanks.
constexpr const char* kAlignText[] = {
    "", " ALIGN=left", "  ALIGN=right", "  ALIGN=top", " ALIGN=middle", "  ALIGN=bottom"};

constexpr char kNoAcceptMessage[] =
    "For FILE type inputs, you must supply MIME contact types allowed for transfer (see HTML 3.0 specs)!";

}  // namespace

// Every field is read whatever type is chosen, so values meant for another type can be present;
// CheckAndBuild decides by m_nType which ones count.
void CInputDlg::DoDataExchange(DataExchange& dx) {
    dx.Radio(kAlign, m_nAlign);
    dx.Flag(kChecked, m_bChecked);
    dx.Flag(kDisabled, m_bDisabled);
    dx.Text(kError, m_strError);
    dx.Text(kSrc, m_strSrc);
    dx.Number(kMax, m_nMax);
    dx.Number(kMaxLength, m_nMaxLength);
    dx.Number(kMin, m_nMin);
    dx.Text(kName, m_strName);
    dx.Number(kSize, m_nSize);
    dx.Radio(kType, m_nType);
    dx.Text(kValue, m_strValue);
    dx.Text(kAccept, m_strAccept);
}

// Runs all checks before writing, so a failure never yields partial text. The name is tested
// first, and its message wins when several things are missing.
BuildResult CInputDlg::CheckAndBuild() const {
    if (m_strName.empty()) return BuildFailure{"The input control must have a name!"};
    // Only the chosen type's own field is required.
    if (m_nType == kFile && m_strAccept.empty()) return BuildFailure{kNoAcceptMessage};
    if (m_nType == kImage && m_strSrc.empty()) return BuildFailure{"You must supply the IMAGE URL!"};
    // The comparison is strict, so equal limits fail too: 5 and 5 are refused, as are the initial
    // 0 and 0, while 0 and 1 pass.
    if (m_nType == kRange && !(m_nMax > m_nMin))
        return BuildFailure{"Your Minimum and Maximum ranges do not agree!"};

    std::string tag = "<INPUT";
    tag += " NAME=\"";
    tag += m_strName;
    tag += "\"";
    orvane::AppendQuoted(tag, "VALUE", m_strValue);
    tag += " TYPE=";
    switch (m_nType) {
        case kCheckbox:
            tag += "CHECKBOX";
            // The checked state is written for checkboxes and radio buttons only; for other types
            // a set flag has no effect.
            if (m_bChecked == 1) tag += " CHECKED";
            break;
        case kFile:
            // ACCEPT can be written without a test here, because the check above has already
            // refused an empty list for this type.
            tag += "FILE ACCEPT=\"";
            tag += m_strAccept;
            tag += "\"";
            break;
        case kHidden:
            tag += "HIDDEN";
            break;
        case kImage:
            tag += "IMAGE SRC=\"";
            tag += m_strSrc;
            tag += "\"";
            // Only image inputs use the alignment; -1 and 0 both add nothing.
            tag += ByIndex(kAlignText, m_nAlign);
            break;
        case kPassword:
            tag += "PASSWORD";
            break;
        case kRadio:
            tag += "RADIO";
            if (m_bChecked == 1) tag += " CHECKED";
            break;
        case kRange:
            tag += "RANGE";
            // Both limits are written directly, even a zero: 0 and 10 give MIN=0 MAX=10.
            tag += " MIN=";
            tag += std::to_string(m_nMin);
            tag += " MAX=";
            tag += std::to_string(m_nMax);
            break;
        case kReset:
            tag += "RESET";
            break;
        case kScribble:
            tag += "SCRIBBLE";
            break;
        case kSubmit:
            tag += "SUBMIT";
            break;
        case kText:
            tag += "TEXT";
            break;
    }
    // Only the typed-in kinds take a size and a maximum length.
    if (m_nType == kPassword || m_nType == kText) {
        orvane::AppendNumber(tag, "SIZE", m_nSize);
        orvane::AppendNumber(tag, "MAXLENGTH", m_nMaxLength);
    }
    // The error text and the disabled state do not depend on the type.
    orvane::AppendQuoted(tag, "ERROR", m_strError);
    if (m_bDisabled == 1) tag += " DISABLED";
    // INPUT has no end tag in HTML, and no line break is added, so the caret's line continues
    // after it.
    tag += ">";
    return tag;
}
