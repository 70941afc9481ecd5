// The Meta attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CMetaDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 110; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
