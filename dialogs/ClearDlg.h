// The Clear dialog: a CLEAR attribute to place inside an opening tag.
#pragma once

#include <cstdint>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesInTag.h"

// Owned by the Clear command for one run; it opens with no button chosen.
class CClearDlg : public CAttributeDlg, public orvane::ClearIds {
public:
    std::uint16_t m_nAmount = 0;
    int m_nClear = -1;
    int m_bEns = 0;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
