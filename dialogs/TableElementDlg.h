// The Table Element dialog: the start tag of a data cell, a row or a heading cell.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesTables.h"

// Owned by the Table Element command for one run; the command starts every radio group on its first
// button.
class CTableElementDlg : public CAttributeDlg, public orvane::TableElementIds {
public:
    int m_nAlign = -1;
    std::uint16_t m_nColSpan = 0;
    std::string m_strColSpec;
    std::string m_strDecimalPoint;
    int m_bNoWrap = 0;
    std::uint16_t m_nRowSpan = 0;
    int m_nType = -1;
    int m_nVAlign = -1;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
