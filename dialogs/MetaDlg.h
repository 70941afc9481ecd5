// The Meta dialog: one META element of the document head.
#pragma once

#include <string>

#include "dialogs/AttributeDlg.h"

class CMetaDlg : public CAttributeDlg {
public:
    static constexpr int kTemplate = 110;
    static constexpr int kHttpEquiv = 1022;
    static constexpr int kName = 1023;
    static constexpr int kContent = 1024;

    std::string m_strContent;
    std::string m_strHttpEquiv;
    std::string m_strName;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
