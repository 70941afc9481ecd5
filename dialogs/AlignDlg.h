// The Align dialog: an ALIGN attribute to place inside an opening tag.
#pragma once

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesInTag.h"

// Owned by the Align command for one run; the command starts on "Top".
class CAlignDlg : public CAttributeDlg, public orvane::AlignIds {
public:
    int m_nAlign = -1;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
