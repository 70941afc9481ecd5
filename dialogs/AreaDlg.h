// The Area dialog: one AREA element of a client-side image map.
#pragma once

#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesLinks.h"

// Owned by the command that runs it (CQuenView::OnArea), on its stack.
class CAreaDlg : public CAttributeDlg, public orvane::AreaIds {
public:
    std::string m_strCoords;
    int m_bNoHref = 0;
    int m_nShape = -1;
    std::string m_strHref;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
