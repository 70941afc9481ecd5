// The Clear dialog: a CLEAR attribute to place inside an opening tag.
#pragma once

#include <cstdint>

#include "dialogs/AttributeDlg.h"

// Owned by the Clear command for one run; it opens with no button chosen.
class CClearDlg : public CAttributeDlg {
public:
    static constexpr int kTemplate = 131;
    static constexpr int kAmount = 1150;
    static constexpr int kClear = 1149;  // "All", "Left", "Right", "By"
    static constexpr int kEns = 1151;

    std::uint16_t m_nAmount = 0;
    int m_nClear = -1;
    int m_bEns = 0;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
