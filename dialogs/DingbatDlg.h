// The Dingbat attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CDingbatDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 135; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
