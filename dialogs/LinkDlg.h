// The Link attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CLinkDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 112; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
