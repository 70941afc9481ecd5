// The Base URL dialog: the document's base address, written as a BASE element.
#pragma once

#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesHead.h"

class CBaseUrlDlg : public CAttributeDlg, public orvane::BaseUrlIds {
public:
    std::string m_strUrl;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
