// The Clear attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CClearDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 131; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
