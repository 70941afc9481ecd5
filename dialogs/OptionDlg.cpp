// The Option dialog.
#include "dialogs/OptionDlg.h"

#include "dialogs/TagBuilder.h"

// Ties the option's controls to fields and builds one start tag from them. An empty value is
// refused before any text is built, so VALUE is in every tag; an empty SHAPE or ERROR is left out.
void COptionDlg::DoDataExchange(DataExchange& dx) {
    dx.Flag(kDisabled, m_bDisabled);
    dx.Text(kError, m_strError);
    dx.Flag(kSelected, m_bSelected);
    dx.Text(kShape, m_strShape);
    dx.Text(kValue, m_strValue);
}

BuildResult COptionDlg::CheckAndBuild() const {
    if (m_strValue.empty()) return BuildFailure{"You must supply a value for this option!"};
    std::string tag = "<OPTION";
    tag += " VALUE=\"";
    tag += m_strValue;
    tag += "\"";
    orvane::AppendQuoted(tag, "SHAPE", m_strShape);
    orvane::AppendQuoted(tag, "ERROR", m_strError);
    // The flags are ints, and only exactly 1 writes the word.
    if (m_bDisabled == 1) tag += " DISABLED";
    if (m_bSelected == 1) tag += " SELECTED";
    // A start tag only: the option's text follows it.
    tag += ">";
    return tag;
}
