// The Paragraph dialog.
#include "dialogs/ParagraphDlg.h"

namespace {

// By alignment button; "None" writes nothing.
constexpr const char* kAlignText[] = {"", " ALIGN=left", " ALIGN=right", " ALIGN=center", " ALIGN=justify"};

}  // namespace

void CParagraphDlg::DoDataExchange(DataExchange& dx) {
    dx.Radio(kAlign, m_nAlign);
}

BuildResult CParagraphDlg::CheckAndBuild() const {
    std::string tag = "<P";
    tag += ByIndex(kAlignText, m_nAlign);
    tag += ">\r\n";
    return tag;
}
