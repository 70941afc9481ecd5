// The Image dialog: an inline IMG element with size, alignment, margins, map and dynamic source.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesLinks.h"

// Owned by the command that runs it (CQuenView::OnImage), on its stack.
class CImageDlg : public CAttributeDlg, public orvane::ImageIds {
public:
    std::string m_strSrc;
    int m_bIsMap = 0;
    std::string m_strUseMap;
    std::string m_strAlt;
    int m_nUnits = -1;
    int m_nAlign = -1;
    std::uint16_t m_nHeight = 0;
    std::uint16_t m_nWidth = 0;
    std::uint16_t m_nBorder = 0;
    std::string m_strDynSrc;
    std::uint16_t m_nHSpace = 0;
    std::uint16_t m_nLoop = 0;
    int m_bLoopInfinite = 0;
    int m_bMouseOver = 0;
    int m_bFileOpen = 0;
    std::uint16_t m_nVSpace = 0;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
