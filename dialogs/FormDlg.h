// The Form attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CFormDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 124; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
