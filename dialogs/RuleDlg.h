// The Horizontal Rule dialog: a rule with its Netscape extensions, written as an HR tag.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesText.h"

// Owned by the Horizontal Rule command for one run; the command fills the source image from the
// view's last image address and stores it back after OK.
class CRuleDlg : public CAttributeDlg, public orvane::RuleIds {
public:
    int m_nAlign = -1;
    int m_bNoShade = 0;
    std::uint16_t m_nSize = 0;
    std::string m_strSrc;
    std::uint16_t m_nWidth = 0;
    int m_bPercent = 0;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
