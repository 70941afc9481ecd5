// The Clear dialog.
#include "dialogs/ClearDlg.h"

namespace {

constexpr int kBy = 3;  // the "By" button: clear by an amount

// By button before "By"; no choice writes nothing at all.
constexpr const char* kClearText[] = {" CLEAR=all", " CLEAR=left", " CLEAR=right"};

}  // namespace

void CClearDlg::DoDataExchange(DataExchange& dx) {
    // The amount is read and checked whatever button is chosen.
    dx.Number(kAmount, m_nAmount, 0, 1024);
    dx.Radio(kClear, m_nClear);
    dx.Flag(kEns, m_bEns);
}

BuildResult CClearDlg::CheckAndBuild() const {
    std::string tag;
    if (m_nClear >= 0 && m_nClear < kBy) {
        tag += kClearText[m_nClear];
    } else if (m_nClear == kBy) {
        tag += " CLEAR=\"";
        tag += std::to_string(m_nAmount);
        tag += m_bEns == 1 ? " en\"" : " pixels\"";
    }
    return tag;
}
