// The Digest attribute dialog.
#pragma once

#include "dialogs/AttributeDlg.h"

class CDigestDlg : public CAttributeDlg {
public:
    int TemplateId() const override { return 140; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
