// The Font Size dialog: a relative or absolute size for a stretch of text, written as a FONT element.
#pragma once

#include <cstdint>

#include "dialogs/AttributeDlg.h"

// Owned by the Font Size command for one run; the size is signed because a relation is written as a
// sign before it.
class CFontSizeDlg : public CAttributeDlg {
public:
    static constexpr int kTemplate = 106;
    static constexpr int kSize = 1013;
    static constexpr int kRelation = 1017;  // "Positive", "Negative", "Absolute"

    std::int16_t m_nSize = 0;
    int m_nRelation = -1;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
