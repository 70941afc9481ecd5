// The Body attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CBodyDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 111; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
