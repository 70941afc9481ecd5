// The Figure dialog: a FIG block with its image, size, alignment and image map.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesLinks.h"

// Owned by the command that runs it (CQuenView::OnFigure), on its stack.
class CFigureDlg : public CAttributeDlg, public orvane::FigureIds {
public:
    int m_nAlign = -1;
    std::uint16_t m_nHeight = 0;
    std::string m_strImageMap;
    int m_bNoFlow = 0;
    std::string m_strSrc;
    int m_nUnits = -1;
    std::uint16_t m_nWidth = 0;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
