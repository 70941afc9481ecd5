// The Align dialog.
#include "dialogs/AlignDlg.h"

namespace {

// By button, written without quotes.
constexpr const char* kAlignValue[] = {"top",   "middle", "bottom",  "left",
                                       "right", "center", "justify", "decimal"};

}  // namespace

void CAlignDlg::DoDataExchange(DataExchange& dx) {
    dx.Radio(kAlign, m_nAlign);
}

BuildResult CAlignDlg::CheckAndBuild() const {
    // Without a chosen button the attribute name stands alone; the command always chooses one.
    std::string tag = " ALIGN=";
    tag += ByIndex(kAlignValue, m_nAlign);
    return tag;
}
