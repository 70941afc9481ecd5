// The dialog templates for tables.
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace orvane {

namespace {

using K = ControlKind;

// The Units box stands beside the number edits, since it qualifies the width, though in tab order it
// follows the Align buttons.
constexpr DialogItem kTable[] = {
    {K::Label, kStatic, "Border Width:", 7, 9, 50, 8, 0},
    {K::Edit, TableIds::kBorder, "", 60, 7, 36, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Cell Padding:", 7, 25, 50, 8, 0},
    {K::Edit, TableIds::kCellPadding, "", 60, 23, 36, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Width:", 7, 41, 50, 8, 0},
    {K::Edit, TableIds::kWidth, "", 60, 39, 36, 12, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Align", 7, 61, 216, 38, 0},
    {K::RadioButton, TableIds::kAlign, "None", 14, 72, 36, 10, kGroup | kTabStop},
    {K::RadioButton, 1053, "Left", 54, 72, 36, 10, 0},
    {K::RadioButton, 1054, "Center", 94, 72, 36, 10, 0},
    {K::RadioButton, 1056, "Right", 134, 72, 36, 10, 0},
    {K::RadioButton, 1057, "Justify", 174, 72, 40, 10, 0},
    {K::RadioButton, 1058, "Left edge of window", 14, 84, 96, 10, 0},
    {K::RadioButton, 1059, "Right edge of window", 114, 84, 100, 10, 0},
    {K::GroupBox, kStatic, "Units", 104, 7, 62, 50, 0},
    {K::RadioButton, TableIds::kUnits, "Pixels", 111, 18, 50, 10, kGroup | kTabStop},
    {K::RadioButton, 1106, "En", 111, 30, 50, 10, 0},
    {K::RadioButton, 1107, "Percentage", 111, 42, 50, 10, 0},
    {K::Label, kStatic, "Column Specification:", 7, 107, 84, 8, 0},
    {K::Edit, TableIds::kColSpec, "", 94, 105, 129, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Decimal Point:", 7, 122, 84, 8, 0},
    {K::Edit, TableIds::kDecimalPoint, "", 94, 120, 16, 12, kGroup | kTabStop},
    {K::CheckBox, TableIds::kNoWrap, "Don't wrap text automatically in cells", 7, 136, 160, 10,
     kGroup | kTabStop},
    {K::CheckBox, TableIds::kNoFlow, "Don't flow text around the table", 7, 148, 160, 10, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 173, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 173, 24, 50, 14, kTabStop},
};

// The two radio boxes side by side, the edits to their right, the Align buttons across the bottom.
constexpr DialogItem kTableElement[] = {
    {K::GroupBox, kStatic, "Type", 7, 7, 56, 62, 0},
    {K::RadioButton, TableElementIds::kType, "Data", 13, 18, 44, 10, kGroup | kTabStop},
    {K::RadioButton, 1053, "Row", 13, 30, 44, 10, 0},
    {K::RadioButton, 1054, "Heading", 13, 42, 44, 10, 0},
    {K::Label, kStatic, "Column span:", 139, 9, 80, 8, 0},
    {K::Edit, TableElementIds::kColSpan, "", 221, 7, 30, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Row span:", 139, 23, 80, 8, 0},
    {K::Edit, TableElementIds::kRowSpan, "", 221, 21, 30, 12, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Vertical Align", 67, 7, 66, 62, 0},
    {K::RadioButton, TableElementIds::kVAlign, "None", 73, 18, 54, 10, kGroup | kTabStop},
    {K::RadioButton, 1122, "Top", 73, 30, 54, 10, 0},
    {K::RadioButton, 1123, "Middle", 73, 42, 54, 10, 0},
    {K::RadioButton, 1124, "Bottom", 73, 54, 54, 10, 0},
    {K::Label, kStatic, "Column Specification:", 139, 37, 80, 8, 0},
    {K::Edit, TableElementIds::kColSpec, "", 221, 35, 54, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Decimal Point:", 139, 51, 80, 8, 0},
    {K::Edit, TableElementIds::kDecimalPoint, "", 221, 49, 16, 12, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Align", 7, 78, 268, 39, 0},
    {K::RadioButton, TableElementIds::kAlign, "None", 13, 89, 44, 10, kGroup | kTabStop},
    {K::RadioButton, 1060, "Left", 61, 89, 44, 10, 0},
    {K::RadioButton, 1106, "Center", 109, 89, 44, 10, 0},
    {K::RadioButton, 1107, "Right", 157, 89, 44, 10, 0},
    {K::RadioButton, 1108, "Justify", 205, 89, 44, 10, 0},
    {K::RadioButton, 1197, "Left border of window", 13, 101, 92, 10, 0},
    {K::RadioButton, 1120, "Right border of window", 109, 101, 100, 10, 0},
    {K::CheckBox, TableElementIds::kNoWrap, "Don't automatically wrap text in cells", 139, 65, 160, 10,
     kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 282, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 282, 24, 50, 14, kTabStop},
};

// Each row gives a template number, a caption, a width, a height and the items, and the sizes
// follow from the items. In Table the OK button ends at 173 + 50 = 223 and the Align box at 7 +
// 216 = 223, so a width of 230 leaves a margin of 7; the last check box ends at 148 + 10 = 158,
// and the height of 164 leaves 6. In Table Element, 282 + 50 = 332 leads to 339 and 78 + 39 = 117
// to 124, both with a margin of 7. An item moved beyond these edges needs a larger size here, or
// it is cut off.
constexpr DialogTemplate kTemplates[] = {
    {TableIds::kTemplate, "Table", 230, 164, kTable},
    {TableElementIds::kTemplate, "Table Element", 339, 124, kTableElement},
};

}  // namespace

// The two dialogs reuse some button numbers, so a control number means something only together
// with its template: 1053 is "Left" in Table but "Row" in Table Element, and 1106 is "En" in the
// first and "Center" in the second. Within one template the numbers other than kStatic have to
// stay distinct, because Windows finds a dialog's control by its number.
std::span<const DialogTemplate> TablesDialogTemplates() {
    // The span takes its length from the array, two rows here, so a new row needs no count
    // changed. It owns nothing and stays valid for the whole run because kTemplates has static
    // storage; a plain local array in its place would leave the caller with a dangling span.
    return kTemplates;
}

}  // namespace orvane
