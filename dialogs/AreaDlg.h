// The Area dialog: one AREA element of a client-side image map.
#pragma once

#include <string>

#include "dialogs/AttributeDlg.h"

// Owned by the command that runs it (CQuenView::OnArea), on its stack.
class CAreaDlg : public CAttributeDlg {
public:
    static constexpr int kTemplate = 120;
    static constexpr int kShape = 1069;  // first of "Rectangle", "Circle", "Polygon"
    static constexpr int kCoords = 1070;
    static constexpr int kHref = 1071;
    static constexpr int kNoHref = 1072;

    std::string m_strCoords;
    int m_bNoHref = 0;
    int m_nShape = -1;
    std::string m_strHref;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
