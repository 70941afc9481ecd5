// The Dingbat dialog.
#include "dialogs/DingbatDlg.h"

#include <cstddef>

void CDingbatDlg::DoDataExchange(DataExchange& dx) {
    dx.Radio(kDingbat, m_nDingbat);
}

BuildResult CDingbatDlg::CheckAndBuild() const {
    // No button chosen writes nothing; the command still inserts the empty text. An index past the
    // table (only possible when set from code) is treated the same rather than read out of bounds.
    if (m_nDingbat < 0 || static_cast<std::size_t>(m_nDingbat) >= orvane::kDingbatCount) return std::string();
    std::string tag = " DINGBAT=\"";
    tag += orvane::kDingbats[m_nDingbat].name;
    tag += "\"";
    return tag;
}
