// The Tab dialog: an HTML 3.0 tab stop, defined or used, written as a TAB tag.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesText.h"

// Owned by the Tab command for one run; the command fills the identifier from the view's last tab
// identifier and stores it back after OK.
class CTabDlg : public CAttributeDlg, public orvane::TabIds {
public:
    static constexpr int kDecimal = 4;  // the alignment index that needs a decimal point

    int m_nAlign = -1;
    std::string m_strDecimalPoint;
    std::string m_strTabId;
    std::uint16_t m_nIndent = 0;
    int m_bTo = 0;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
