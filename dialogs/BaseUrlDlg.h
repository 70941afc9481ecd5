// The Base URL dialog: the document's base address, written as a BASE element.
#pragma once

#include <string>

#include "dialogs/AttributeDlg.h"

class CBaseUrlDlg : public CAttributeDlg {
public:
    static constexpr int kTemplate = 109;
    static constexpr int kUrl = 1021;

    std::string m_strUrl;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
