// The Ident attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CIdentDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 132; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
