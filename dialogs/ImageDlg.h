// The Image attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CImageDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 114; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
