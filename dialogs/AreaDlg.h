// The Area attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CAreaDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 120; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
