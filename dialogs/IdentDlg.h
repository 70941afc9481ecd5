// The ID/Language/Class dialog: an identifier, a language and a class to place inside an opening tag.
#pragma once

#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesInTag.h"

// Owned by the ID/Lang/Class command for one run; it opens with no language chosen.
class CIdentDlg : public CAttributeDlg, public orvane::IdentIds {
public:
    std::string m_strClass;
    std::string m_strId;
    int m_nLang = -1;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
