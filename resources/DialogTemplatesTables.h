// The dialogs of tables: each one's control numbers beside its template.
#pragma once

#include "framework/DialogTemplate.h"

namespace orvane {

// Radio groups: kAlign ("None", "Left", "Center", "Right", "Justify", the two edges of the window), kUnits
// ("Pixels", "En", "Percentage").
struct TableIds {
    // kAlign and kUnits name only the first button of their groups; the other buttons carry bare
    // numbers in the item list. Adding to the first number does not reach the next button: kAlign
    // + 1 is 1226, which is kWidth, while "Left" is 1053, and kUnits + 1 is 1228, which is
    // kColSpec, while "En" is 1106. The Align numbers also skip 1055, so a button's place in its
    // group has to come from the order of the items and not from arithmetic. A number changed here
    // moves with its item, but a bare one must be changed wherever it is used.
    static constexpr int kTemplate = 137, kBorder = 1222, kCellPadding = 1239, kWidth = 1226, kAlign = 1225,
                         kUnits = 1227, kColSpec = 1228, kDecimalPoint = 1229, kNoWrap = 1223, kNoFlow = 1224;
};

// The Units box stands beside the number edits, since it qualifies the width, though in tab order it
// follows the Align buttons.
inline constexpr DialogItem kTableItems[] = {
    {ControlKind::Label, kStatic, "Border Width:", 7, 9, 50, 8, 0},
    {ControlKind::Edit, TableIds::kBorder, "", 60, 7, 36, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Cell Padding:", 7, 25, 50, 8, 0},
    {ControlKind::Edit, TableIds::kCellPadding, "", 60, 23, 36, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Width:", 7, 41, 50, 8, 0},
    {ControlKind::Edit, TableIds::kWidth, "", 60, 39, 36, 12, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Align", 7, 61, 216, 38, 0},
    {ControlKind::RadioButton, TableIds::kAlign, "None", 14, 72, 36, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1053, "Left", 54, 72, 36, 10, 0},
    {ControlKind::RadioButton, 1054, "Center", 94, 72, 36, 10, 0},
    {ControlKind::RadioButton, 1056, "Right", 134, 72, 36, 10, 0},
    {ControlKind::RadioButton, 1057, "Justify", 174, 72, 40, 10, 0},
    {ControlKind::RadioButton, 1058, "Left edge of window", 14, 84, 96, 10, 0},
    {ControlKind::RadioButton, 1059, "Right edge of window", 114, 84, 100, 10, 0},
    {ControlKind::GroupBox, kStatic, "Units", 104, 7, 62, 50, 0},
    {ControlKind::RadioButton, TableIds::kUnits, "Pixels", 111, 18, 50, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1106, "En", 111, 30, 50, 10, 0},
    {ControlKind::RadioButton, 1107, "Percentage", 111, 42, 50, 10, 0},
    {ControlKind::Label, kStatic, "Column Specification:", 7, 107, 84, 8, 0},
    {ControlKind::Edit, TableIds::kColSpec, "", 94, 105, 129, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Decimal Point:", 7, 122, 84, 8, 0},
    {ControlKind::Edit, TableIds::kDecimalPoint, "", 94, 120, 16, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, TableIds::kNoWrap, "Don't wrap text automatically in cells", 7, 136, 160, 10,
     kGroup | kTabStop},
    {ControlKind::CheckBox, TableIds::kNoFlow, "Don't flow text around the table", 7, 148, 160, 10,
     kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 173, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 173, 24, 50, 14, kTabStop},
};

// Radio groups: kType ("Data", "Row", "Heading"), kVAlign ("None", "Top", "Middle", "Bottom"), kAlign
// ("None", "Left", "Center", "Right", "Justify", the two borders of the window).
struct TableElementIds {
    // The same rule holds for the three groups here: kType + 1 is kColSpan, kAlign + 1 is kVAlign
    // and kVAlign + 1 is kColSpec, whereas the second buttons are 1053, 1060 and 1122. In the
    // Align group the numbers do not even rise with the order, since "Left border of window" is
    // 1197 and "Right border of window" after it is 1120; a test for numbers from 1060 to 1120
    // would miss the former. Names shared with TableIds have other values, for example
    // kDecimalPoint is 1237 here and 1229 there, so the struct name must match the dialog that is
    // open.
    static constexpr int kTemplate = 138, kType = 1230, kColSpan = 1231, kRowSpan = 1232, kVAlign = 1235,
                         kColSpec = 1236, kDecimalPoint = 1237, kAlign = 1234, kNoWrap = 1238;
};

// The two radio boxes side by side, the edits to their right, the Align buttons across the bottom.
inline constexpr DialogItem kTableElementItems[] = {
    {ControlKind::GroupBox, kStatic, "Type", 7, 7, 56, 62, 0},
    {ControlKind::RadioButton, TableElementIds::kType, "Data", 13, 18, 44, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1053, "Row", 13, 30, 44, 10, 0},
    {ControlKind::RadioButton, 1054, "Heading", 13, 42, 44, 10, 0},
    {ControlKind::Label, kStatic, "Column span:", 139, 9, 80, 8, 0},
    {ControlKind::Edit, TableElementIds::kColSpan, "", 221, 7, 30, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Row span:", 139, 23, 80, 8, 0},
    {ControlKind::Edit, TableElementIds::kRowSpan, "", 221, 21, 30, 12, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Vertical Align", 67, 7, 66, 62, 0},
    {ControlKind::RadioButton, TableElementIds::kVAlign, "None", 73, 18, 54, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1122, "Top", 73, 30, 54, 10, 0},
    {ControlKind::RadioButton, 1123, "Middle", 73, 42, 54, 10, 0},
    {ControlKind::RadioButton, 1124, "Bottom", 73, 54, 54, 10, 0},
    {ControlKind::Label, kStatic, "Column Specification:", 139, 37, 80, 8, 0},
    {ControlKind::Edit, TableElementIds::kColSpec, "", 221, 35, 54, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Decimal Point:", 139, 51, 80, 8, 0},
    {ControlKind::Edit, TableElementIds::kDecimalPoint, "", 221, 49, 16, 12, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Align", 7, 78, 268, 39, 0},
    {ControlKind::RadioButton, TableElementIds::kAlign, "None", 13, 89, 44, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1060, "Left", 61, 89, 44, 10, 0},
    {ControlKind::RadioButton, 1106, "Center", 109, 89, 44, 10, 0},
    {ControlKind::RadioButton, 1107, "Right", 157, 89, 44, 10, 0},
    {ControlKind::RadioButton, 1108, "Justify", 205, 89, 44, 10, 0},
    {ControlKind::RadioButton, 1197, "Left border of window", 13, 101, 92, 10, 0},
    {ControlKind::RadioButton, 1120, "Right border of window", 109, 101, 100, 10, 0},
    {ControlKind::CheckBox, TableElementIds::kNoWrap, "Don't automatically wrap text in cells", 139, 65, 160,
     10, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 282, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 282, 24, 50, 14, kTabStop},
};

// The group's templates, in the order FindDialogTemplate walks them.
inline constexpr DialogTemplate kTablesDialogTemplates[] = {
    {TableIds::kTemplate, "Table", 230, 164, kTableItems},
    {TableElementIds::kTemplate, "Table Element", 339, 124, kTableElementItems},
};

}  // namespace orvane
