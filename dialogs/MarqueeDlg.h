// The Marquee dialog: a scrolling text area, written as an empty MARQUEE block.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"

// Owned by the Marquee command for one run; the command starts every radio group on its first button.
class CMarqueeDlg : public CAttributeDlg {
public:
    static constexpr int kTemplate = 118;
    static constexpr int kBehavior = 1061;   // "Scroll", "Slide", "Alternate"
    static constexpr int kDirection = 1063;  // "Left", "Right"
    static constexpr int kAmount = 1064;
    static constexpr int kDelay = 1065;
    static constexpr int kLoop = 1086;
    static constexpr int kLoopInfinite = 1085;
    static constexpr int kWidth = 1066;
    static constexpr int kWidthPercent = 1087;
    static constexpr int kHeight = 1088;
    static constexpr int kHeightPercent = 1089;
    static constexpr int kBgColor = 1067;
    static constexpr int kAlign = 1084;  // "Top", "Middle", "Bottom"
    static constexpr int kHSpace = 1090;
    static constexpr int kVSpace = 1091;

    int m_nBehavior = -1;
    int m_nDirection = -1;
    std::string m_strBgColor;
    std::uint16_t m_nAmount = 0;
    std::uint16_t m_nDelay = 0;
    std::uint16_t m_nWidth = 0;
    int m_nAlign = -1;
    std::uint16_t m_nHeight = 0;
    int m_bHeightPercent = 0;
    int m_bWidthPercent = 0;
    std::uint16_t m_nHSpace = 0;
    std::uint16_t m_nVSpace = 0;
    int m_bLoopInfinite = 0;
    std::uint16_t m_nLoop = 0;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
