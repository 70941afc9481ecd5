// The dialogs of text and block attributes: each one's control numbers beside its template.
#pragma once

#include "framework/DialogTemplate.h"

namespace orvane {

// Radio group: kRelation ("Positive", "Negative", "Absolute").
struct FontSizeIds {
    // The three Relation numbers happen to run on, 1017, 1018 and 1019, which is not so for the
    // other radio groups in these tables; code written for this one should not be copied to them
    // with number arithmetic.
    static constexpr int kTemplate = 106, kSize = 1013, kRelation = 1017;
};

// The order of the rows is the tab order: the size, the Relation group, OK, then Cancel. The group
// box comes just before its buttons and takes no focus, having no tab stop flag.
inline constexpr DialogItem kFontSizeItems[] = {
    {ControlKind::Label, kStatic, "Size:", 7, 9, 22, 8, 0},
    {ControlKind::Edit, FontSizeIds::kSize, "", 30, 7, 44, 12, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Relation", 7, 22, 67, 47, 0},
    {ControlKind::RadioButton, FontSizeIds::kRelation, "Positive", 14, 33, 54, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1018, "Negative", 14, 44, 54, 10, 0},
    {ControlKind::RadioButton, 1019, "Absolute", 14, 55, 54, 10, 0},
    {ControlKind::DefPushButton, kIdOk, "OK", 81, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 81, 24, 50, 14, kTabStop},
};

// The struct gives the names a scope: kSize is 1020 here, 1013 in FontSizeIds and 1094 in RuleIds.
struct BaseFontIds {
    // There is no radio group, so each control that takes input has its name here.
    static constexpr int kTemplate = 107, kSize = 1020;
};

// The rows stand where kFontSizeItems has them, without the Relation box; the Cancel button is
// then the lowest, ending at 24 + 14 = 38, which fits the template height of 44.
inline constexpr DialogItem kBaseFontItems[] = {
    {ControlKind::Label, kStatic, "Size:", 7, 9, 22, 8, 0},
    {ControlKind::Edit, BaseFontIds::kSize, "", 30, 7, 44, 12, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 81, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 81, 24, 50, 14, kTabStop},
};

// Radio group: kAlign ("None", "Left", "Right", "Center", "Justify").
struct ParagraphIds {
    // Only "None" has a name. The next button, "Left", is 1053, well below 1073, so the group
    // cannot be walked as a range of numbers.
    static constexpr int kTemplate = 121, kAlign = 1073;
};

// The five buttons stand in two rows, at 18 and 31, yet form one group, since "None" alone among
// them has the group flag. Arrow keys pass from "Right" at the end of the first row to "Center" at
// the start of the second.
inline constexpr DialogItem kParagraphItems[] = {
    {ControlKind::GroupBox, kStatic, "Align", 7, 7, 116, 39, 0},
    {ControlKind::RadioButton, ParagraphIds::kAlign, "None", 14, 18, 36, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1053, "Left", 52, 18, 36, 10, 0},
    {ControlKind::RadioButton, 1054, "Right", 90, 18, 30, 10, 0},
    {ControlKind::RadioButton, 1056, "Center", 14, 31, 36, 10, 0},
    {ControlKind::RadioButton, 1057, "Justify", 52, 31, 36, 10, 0},
    {ControlKind::DefPushButton, kIdOk, "OK", 129, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 129, 24, 50, 14, kTabStop},
};

// Radio group: kAlign ("Left", "Right", "Center").
struct RuleIds {
    // Numeric order is not tab order: kNoShade is the highest at 1097 but comes before kSize at
    // 1094. kAlign + 1 is kSize as well, not the button "Right", which is 1053.
    static constexpr int kTemplate = 122, kSrc = 1092, kAlign = 1093, kNoShade = 1097, kSize = 1094,
                         kWidth = 1095, kPercent = 1096;
};

// The check boxes and edits each open a group of their own, so Tab stops at each one, while the
// three Align buttons share a single stop.
inline constexpr DialogItem kRuleItems[] = {
    {ControlKind::GroupBox, kStatic, "Source Image (Netscape)", 7, 7, 187, 28, 0},
    {ControlKind::Edit, RuleIds::kSrc, "", 14, 18, 173, 12, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Align", 7, 38, 118, 26, 0},
    {ControlKind::RadioButton, RuleIds::kAlign, "Left", 14, 49, 30, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1053, "Right", 46, 49, 32, 10, 0},
    {ControlKind::RadioButton, 1054, "Center", 80, 49, 38, 10, 0},
    {ControlKind::CheckBox, RuleIds::kNoShade, "No Shading", 133, 49, 61, 10, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Size:", 7, 70, 22, 8, 0},
    {ControlKind::Edit, RuleIds::kSize, "", 30, 68, 40, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Width:", 78, 70, 26, 8, 0},
    {ControlKind::Edit, RuleIds::kWidth, "", 106, 68, 40, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, RuleIds::kPercent, "Percent", 152, 69, 42, 10, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 201, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 201, 24, 50, 14, kTabStop},
};

// Radio group: kAlign ("None", "Left", "Center", "Right", "Decimal").
struct TabIds {
    // kAlign + 1 is kDecimalPoint, not the button "Left", which is 1053. The decimal-point edit is
    // last in the item list but is drawn beside the "Decimal" button: that button ends at 59 + 44
    // = 103 and the edit starts at 105, so moving one means moving the other.
    static constexpr int kTemplate = 129, kTabId = 1143, kIndent = 1145, kTo = 1144, kAlign = 1146,
                         kDecimalPoint = 1147;
};

// OK and Cancel come before the decimal-point edit in tab order, which also ends the alignment
// buttons' group.
inline constexpr DialogItem kTabItems[] = {
    {ControlKind::Label, kStatic, "Tab ID:", 7, 9, 24, 8, 0},
    {ControlKind::Edit, TabIds::kTabId, "", 32, 7, 38, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Indent (ens):", 76, 9, 47, 8, 0},
    {ControlKind::Edit, TabIds::kIndent, "", 124, 7, 22, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, TabIds::kTo, "TO this ID", 152, 8, 47, 10, kGroup | kTabStop},
    // Two rows of buttons: one row would crowd five labels and the decimal-point edit.
    {ControlKind::GroupBox, kStatic, "Align", 7, 22, 191, 35, 0},
    {ControlKind::RadioButton, TabIds::kAlign, "None", 13, 32, 40, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1053, "Left", 59, 32, 40, 10, 0},
    {ControlKind::RadioButton, 1054, "Center", 105, 32, 44, 10, 0},
    {ControlKind::RadioButton, 1056, "Right", 13, 44, 40, 10, 0},
    {ControlKind::RadioButton, 1057, "Decimal", 59, 44, 44, 10, 0},
    {ControlKind::DefPushButton, kIdOk, "OK", 205, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 205, 24, 50, 14, kTabStop},
    {ControlKind::Edit, TabIds::kDecimalPoint, "", 105, 43, 14, 12, kGroup | kTabStop},
};

// The group's templates, in the order FindDialogTemplate walks them.
inline constexpr DialogTemplate kTextDialogTemplates[] = {
    {FontSizeIds::kTemplate, "Font Size", 138, 76, kFontSizeItems},
    {BaseFontIds::kTemplate, "Base Font Size", 138, 44, kBaseFontItems},
    {ParagraphIds::kTemplate, "Paragraph", 186, 55, kParagraphItems},
    {RuleIds::kTemplate, "Horizontal Rule", 258, 87, kRuleItems},
    {TabIds::kTemplate, "Tab", 262, 60, kTabItems},
};

}  // namespace orvane
