// The Option attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class COptionDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 128; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
