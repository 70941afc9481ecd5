// The FontSize attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CFontSizeDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 106; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
