// The Base Font Size dialog: the document's basic font size, written as a BASEFONT element.
#pragma once

#include <cstdint>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesText.h"

// Owned by the Base Font Size command for one run.
class CBaseFontDlg : public CAttributeDlg, public orvane::BaseFontIds {
public:
    std::int16_t m_nSize = 0;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
