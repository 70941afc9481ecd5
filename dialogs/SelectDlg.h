// The Select attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CSelectDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 127; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
