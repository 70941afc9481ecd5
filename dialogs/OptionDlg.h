// The Option dialog: one OPTION start tag of a selection list.
#pragma once

#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesForms.h"

// Built on the stack of CQuenView::OnOption for one run; holds its fields by value and knows no widgets.
class COptionDlg : public CAttributeDlg, public orvane::OptionIds {
public:
    int m_bDisabled = 0;
    std::string m_strError;
    int m_bSelected = 0;
    std::string m_strShape;
    std::string m_strValue;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
