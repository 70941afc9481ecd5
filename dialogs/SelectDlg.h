// The Select dialog: a SELECT element with an empty line for its options.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesForms.h"

// Built on the stack of CQuenView::OnSelect for one run; holds its fields by value and knows no widgets.
class CSelectDlg : public CAttributeDlg, public orvane::SelectIds {
public:
    int m_nAlign = -1;
    int m_bMultiple = 0;
    int m_bDisabled = 0;
    int m_bEns = 0;
    std::string m_strError;
    std::uint16_t m_nHeight = 0;
    std::string m_strSrc;
    std::string m_strName;
    std::uint16_t m_nSize = 0;
    std::uint16_t m_nWidth = 0;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
