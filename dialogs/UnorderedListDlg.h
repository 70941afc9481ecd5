// The UnorderedList attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CUnorderedListDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 134; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
