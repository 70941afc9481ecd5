// The Document Type dialog: which DTD the document declares, written as a DOCTYPE declaration.
#pragma once

#include "dialogs/AttributeDlg.h"

class CDocTypeDlg : public CAttributeDlg {
public:
    static constexpr int kTemplate = 119;
    static constexpr int kType = 1068;  // "HTML 3.0", "HTML 2.0", "Netscape", "Microsoft Internet Explorer"

    int m_nType = -1;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
