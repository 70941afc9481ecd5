// The Form dialog: a FORM element with its action, method, script and encoding.
#pragma once

#include <string>

#include "dialogs/AttributeDlg.h"

// Built on the stack of CQuenView::OnForm for one run; holds its fields by value and knows no widgets.
class CFormDlg : public CAttributeDlg {
public:
    static constexpr int kTemplate = 124;
    static constexpr int kAction = 1101;
    static constexpr int kUrlEncoded = 1104;
    static constexpr int kMethod = 1102;  // first of "Post", "Get"
    static constexpr int kScript = 1103;

    std::string m_strAction;
    int m_bUrlEncoded = 0;
    int m_nMethod = -1;
    std::string m_strScript;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
