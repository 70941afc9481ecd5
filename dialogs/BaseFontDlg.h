// The BaseFont attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CBaseFontDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 107; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
