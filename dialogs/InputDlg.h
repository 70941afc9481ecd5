// The Input dialog: one form INPUT element of one of eleven types.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesForms.h"

// Built on the stack of CQuenView::OnInput for one run; holds its fields by value and knows no widgets.
class CInputDlg : public CAttributeDlg, public orvane::InputIds {
public:
    // Type indices of m_nType, in the order of the type buttons.
    enum Type {
        kCheckbox,
        kFile,
        kHidden,
        kImage,
        kPassword,
        kRadio,
        kRange,
        kReset,
        kScribble,
        kSubmit,
        kText
    };

    int m_nAlign = -1;
    int m_bChecked = 0;
    int m_bDisabled = 0;
    std::string m_strError;
    std::string m_strSrc;
    std::uint16_t m_nMax = 0;
    std::uint16_t m_nMaxLength = 0;
    std::uint16_t m_nMin = 0;
    std::string m_strName;
    std::uint16_t m_nSize = 0;
    int m_nType = -1;
    std::string m_strValue;
    std::string m_strAccept;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
