// The Marquee attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CMarqueeDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 118; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
