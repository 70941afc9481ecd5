// The Marquee dialog: a scrolling text area, written as an empty MARQUEE block.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesMedia.h"

// Owned by the Marquee command for one run; the command starts every radio group on its first button.
class CMarqueeDlg : public CAttributeDlg, public orvane::MarqueeIds {
public:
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
