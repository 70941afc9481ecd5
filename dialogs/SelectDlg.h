// The Select dialog: a SELECT element with an empty line for its options.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"

// Built on the stack of CQuenView::OnSelect for one run; holds its fields by value and knows no widgets.
class CSelectDlg : public CAttributeDlg {
public:
    static constexpr int kTemplate = 127;
    static constexpr int kAlign = 1132;  // first of "None" ... "Bottom"
    static constexpr int kMultiple = 1130;
    static constexpr int kDisabled = 1131;
    static constexpr int kEns = 1136;
    static constexpr int kError = 1137;
    static constexpr int kHeight = 1135;
    static constexpr int kSrc = 1133;
    static constexpr int kName = 1128;
    static constexpr int kSize = 1129;
    static constexpr int kWidth = 1134;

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
