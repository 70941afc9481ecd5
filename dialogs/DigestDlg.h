// The Message Digest dialog: an MD attribute to place inside an opening tag.
#pragma once

#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesInTag.h"

// Owned by the Message Digest command for one run. The digest edit is multi-line: its line breaks
// arrive as "\r\n" and are kept inside the quotes.
class CDigestDlg : public CAttributeDlg, public orvane::DigestIds {
public:
    std::string m_strDigest;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
