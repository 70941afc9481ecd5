// The Tab attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CTabDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 129; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
