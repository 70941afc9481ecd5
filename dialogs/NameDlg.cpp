// The Name dialog.
#include "dialogs/NameDlg.h"

void CNameDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(kName, m_strName);
}

BuildResult CNameDlg::CheckAndBuild() const {
    if (m_strName.empty()) return BuildFailure{"This must have a name!"};
    // Only the quoted value: the command knows which element it names.
    std::string tag = "\"";
    tag += m_strName;
    tag += "\"";
    return tag;
}
