// The Body dialog: the BODY element with its background, colours and margins, as an empty block.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesHead.h"

class CBodyDlg : public CAttributeDlg, public orvane::BodyIds {
public:
    std::string m_strALink;
    std::string m_strBackground;
    std::string m_strBgColor;
    std::string m_strLink;
    std::string m_strText;
    std::string m_strVLink;
    int m_bFixed = 0;
    std::uint16_t m_nLeftMargin = 0;
    std::uint16_t m_nTopMargin = 0;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
