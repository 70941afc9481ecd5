// The DocType attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CDocTypeDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 119; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
