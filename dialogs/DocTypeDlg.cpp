// The Document Type dialog.
#include "dialogs/DocTypeDlg.h"

namespace {

// The public identifier and the end of the declaration, by type button.
constexpr const char* kPublicIds[] = {
    "//W3O//DTD W3 HTML 3.0//EN\">",
    "//IETF//DTD HTML 2.0//EN\">",
    "//Netscape Comm. Corp.//DTD HTML//EN\">",
    "//Microsoft Corp.//DTD HTML//EN\">",
};

}  // namespace

void CDocTypeDlg::DoDataExchange(DataExchange& dx) {
    dx.Radio(kType, m_nType);
}

BuildResult CDocTypeDlg::CheckAndBuild() const {
    std::string tag = "<!DOCTYPE HTML PUBLIC=\"";
    tag += ByIndex(kPublicIds, m_nType);
    tag += "\r\n";
    return tag;
}
