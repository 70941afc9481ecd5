// The Figure attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CFigureDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 139; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
