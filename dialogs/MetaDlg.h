// The Meta dialog: one META element of the document head.
#pragma once

#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesHead.h"

class CMetaDlg : public CAttributeDlg, public orvane::MetaIds {
public:
    std::string m_strContent;
    std::string m_strHttpEquiv;
    std::string m_strName;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
