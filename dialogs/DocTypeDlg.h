// The Document Type dialog: which DTD the document declares, written as a DOCTYPE declaration.
#pragma once

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesHead.h"

class CDocTypeDlg : public CAttributeDlg, public orvane::DocTypeIds {
public:
    int m_nType = -1;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
