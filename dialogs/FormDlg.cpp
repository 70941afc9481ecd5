// The Form dialog.
#include "dialogs/FormDlg.h"

#include "dialogs/TagBuilder.h"

// Reads four form fields and builds a FORM start and end tag around one empty line. Only the
// action is required, and its check comes before any text is made. The method is a button index
// that CheckAndBuild maps to a word.
void CFormDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(kAction, m_strAction);
    dx.Flag(kUrlEncoded, m_bUrlEncoded);
    dx.Radio(kMethod, m_nMethod);
    dx.Text(kScript, m_strScript);
}

BuildResult CFormDlg::CheckAndBuild() const {
    if (m_strAction.empty()) return BuildFailure{"You must have an action URL..."};
    std::string tag = "<FORM";
    tag += " ACTION=\"";
    tag += m_strAction;
    tag += "\" METHOD=";
    // The method is written without quotes.
    switch (m_nMethod) {
        case 0:
            tag += "POST";
            break;
        case 1:
            tag += "GET";
            break;
    }
    orvane::AppendQuoted(tag, "SCRIPT", m_strScript);
    // Leaving the box unchecked writes no ENCTYPE; HTML forms use this same encoding by default.
    if (m_bUrlEncoded == 1) tag += " ENCTYPE=\"application/x-www-form-urlencoded\"";
    tag += ">\r\n\r\n</FORM>";
    return tag;
}
