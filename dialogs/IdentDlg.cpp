// The ID/Language/Class dialog.
#include "dialogs/IdentDlg.h"

namespace {

// By language button; no choice writes nothing.
constexpr const char* kLangText[] = {" LANG=en.us", " LANG=en.uk"};

}  // namespace

void CIdentDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(kClass, m_strClass);
    dx.Text(kId, m_strId);
    dx.Radio(kLang, m_nLang);
}

BuildResult CIdentDlg::CheckAndBuild() const {
    // Either gap gives the same message. The language is not checked, as ByIndex turns -1 into
    // empty text.
    if (m_strId.empty() || m_strClass.empty()) return BuildFailure{"You must supply all information"};
    // The leading blank separates this from what precedes it in the tag: a, language 1 and b give
    // ID="a" LANG=en.uk CLASS="b".
    std::string tag = " ID=\"";
    tag += m_strId;
    tag += "\"";
    tag += ByIndex(kLangText, m_nLang);
    tag += " CLASS=\"";
    tag += m_strClass;
    tag += "\"";
    return tag;
}
