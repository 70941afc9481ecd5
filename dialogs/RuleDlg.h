// The Rule attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CRuleDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 122; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
