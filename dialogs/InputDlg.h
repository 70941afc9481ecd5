// The Input attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CInputDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 125; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
