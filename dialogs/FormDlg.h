// The Form dialog: a FORM element with its action, method, script and encoding.
#pragma once

#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesForms.h"

// Built on the stack of CQuenView::OnForm for one run; holds its fields by value and knows no widgets.
class CFormDlg : public CAttributeDlg, public orvane::FormIds {
public:
    std::string m_strAction;
    int m_bUrlEncoded = 0;
    int m_nMethod = -1;
    std::string m_strScript;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
