// The Body dialog: the BODY element with its background, colours and margins, as an empty block.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"

class CBodyDlg : public CAttributeDlg {
public:
    static constexpr int kTemplate = 111;
    static constexpr int kBackground = 1025;
    static constexpr int kFixed = 1032;
    static constexpr int kTopMargin = 1074;
    static constexpr int kLeftMargin = 1075;
    static constexpr int kBgColor = 1026;
    static constexpr int kText = 1028;
    static constexpr int kLink = 1029;
    static constexpr int kVLink = 1030;
    static constexpr int kALink = 1031;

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
