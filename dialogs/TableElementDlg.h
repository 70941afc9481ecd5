// The TableElement attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CTableElementDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 138; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
