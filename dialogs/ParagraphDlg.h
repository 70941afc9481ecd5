// The Paragraph dialog: a new paragraph with its alignment, written as a P tag.
#pragma once

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesText.h"

// Owned by the Paragraph command for one run.
class CParagraphDlg : public CAttributeDlg, public orvane::ParagraphIds {
public:
    int m_nAlign = -1;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
