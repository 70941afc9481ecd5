// The Figure dialog: a FIG block with its image, size, alignment and image map.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"

// Owned by the command that runs it (CQuenView::OnFigure), on its stack.
class CFigureDlg : public CAttributeDlg {
public:
    static constexpr int kTemplate = 139;
    static constexpr int kSrc = 1240;
    static constexpr int kNoFlow = 1241;
    static constexpr int kWidth = 1242;
    static constexpr int kHeight = 1243;
    static constexpr int kUnits = 1244;  // first of "Pixels", "En", "Relative"
    static constexpr int kAlign = 1245;  // first of "None", "Left", "Right", "Center", "Justify",
                                         // "Left in window", "Right in window"
    static constexpr int kImageMap = 1246;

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
