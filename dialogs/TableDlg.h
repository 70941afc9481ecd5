// The Table dialog: an empty TABLE element with its border, sizes, alignment and column layout.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesTables.h"

// Owned by the Table command for one run; the command starts both radio groups on their first
// button.
class CTableDlg : public CAttributeDlg, public orvane::TableIds {
public:
    int m_nAlign = -1;
    std::uint16_t m_nBorder = 0;
    std::string m_strColSpec;
    std::string m_strDecimalPoint;
    int m_bNoFlow = 0;
    int m_bNoWrap = 0;
    int m_nUnits = -1;
    std::uint16_t m_nWidth = 0;
    std::uint16_t m_nCellPadding = 0;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};

namespace orvane {

// The alignment attribute of a table or of a table element, by the position of its "Align" button;
// "None" and no choice write nothing.
void AppendTableAlign(std::string& tag, int align);
// The column specification, and with it (never without it) the decimal point.
void AppendColSpec(std::string& tag, const std::string& colSpec, const std::string& decimalPoint);

}  // namespace orvane
