// The URL Link dialog: a hyperlink, written as an empty A element with its HREF.
#pragma once

#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesLinks.h"

// Owned by the command that runs it (CQuenView::OnLink), on its stack.
class CLinkDlg : public CAttributeDlg, public orvane::LinkIds {
public:
    std::string m_strUrl;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
