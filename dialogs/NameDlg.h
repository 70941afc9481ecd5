// The Name dialog: a quoted name, which the anchor and map commands wrap in their own element.
#pragma once

#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesLinks.h"

// Owned by the command that runs it (CQuenView::OnAnchor or OnMap), on its stack.
class CNameDlg : public CAttributeDlg, public orvane::NameIds {
public:
    std::string m_strName;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
