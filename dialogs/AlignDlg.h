// The Align attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CAlignDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 130; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
