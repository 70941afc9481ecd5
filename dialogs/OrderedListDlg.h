// The OrderedList attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class COrderedListDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 133; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
