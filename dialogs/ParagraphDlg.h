// The Paragraph attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CParagraphDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 121; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
