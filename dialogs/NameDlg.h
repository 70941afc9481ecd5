// The Name attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CNameDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 113; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
