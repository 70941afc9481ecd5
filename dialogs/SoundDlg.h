// The Sound attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CSoundDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 123; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
