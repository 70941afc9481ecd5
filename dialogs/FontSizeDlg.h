// The Font Size dialog: a relative or absolute size for a stretch of text, written as a FONT element.
#pragma once

#include <cstdint>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesText.h"

// Owned by the Font Size command for one run; the size is signed because a relation is written as a
// sign before it.
class CFontSizeDlg : public CAttributeDlg, public orvane::FontSizeIds {
public:
    std::int16_t m_nSize = 0;
    int m_nRelation = -1;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
