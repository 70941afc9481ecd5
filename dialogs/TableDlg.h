// The Table attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CTableDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 137; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
