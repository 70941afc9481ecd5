// The dialogs of forms: each one's control numbers beside its template.
#pragma once

#include "framework/DialogTemplate.h"

namespace orvane {

// Radio group: kMethod ("Post", "Get").
struct FormIds {
    // The numbers follow tab order, not numeric order: kScript is 1103 but comes after
    // kUrlEncoded, 1104. The second radio button, "Get", is 1053, so kMethod + 1 does not reach
    // it; that sum is the script edit. 1053 is also a button of the Input and Select templates, so
    // a control number identifies a control only together with its template.
    static constexpr int kTemplate = 124, kAction = 1101, kMethod = 1102, kUrlEncoded = 1104, kScript = 1103;
};

// The order of the rows matters as much as their positions. "Post" opens a group with kGroup and
// "Get", with no flags, continues it; the kGroup on the check box that follows ends the run. A
// button added to the method choice therefore goes directly after "Get", without kGroup. The
// "Method" box encloses its buttons by coordinates alone: it spans 24 to 64 down, and "Get" ends
// at 59.
inline constexpr DialogItem kFormItems[] = {
    {ControlKind::Label, kStatic, "Action:", 7, 9, 28, 8, 0},
    {ControlKind::Edit, FormIds::kAction, "", 38, 7, 196, 12, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Method", 7, 24, 54, 40, 0},
    {ControlKind::RadioButton, FormIds::kMethod, "Post", 14, 36, 40, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1053, "Get", 14, 49, 40, 10, 0},
    {ControlKind::CheckBox, FormIds::kUrlEncoded, "Specify application/x-www-form-urlencoded", 68, 30, 166,
     10, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Script URL:", 68, 49, 42, 8, 0},
    {ControlKind::Edit, FormIds::kScript, "", 112, 47, 122, 12, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 241, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 241, 24, 50, 14, kTabStop},
};

// Radio groups: kType (the eleven types, "Checkbox" to "Text"), kAlign ("None" to "Bottom").
struct InputIds {
    // Neither radio group can be handled by assuming its numbers follow on from the first in the
    // same way. The alignment buttons do run from 1119 to 1124, but the type buttons are 1105,
    // then 1053 to 1060 without 1055, then 1106 to 1108. "Password", the fifth type, is 1057,
    // whereas kType + 4 is 1109, the "Checked" box. Number 1114 is taken too, by the "Image URL:"
    // label, which has no name here.
    static constexpr int kTemplate = 125, kName = 1111, kValue = 1112, kType = 1105, kAccept = 1115,
                         kSrc = 1113, kMin = 1116, kMax = 1117, kAlign = 1119, kError = 1118, kChecked = 1109,
                         kDisabled = 1110, kSize = 1125, kMaxLength = 1126;
};

// The eleven type buttons are one radio group and the six alignment buttons another. The alignment
// buttons stand between "Image" and "Password" on screen but come after "Text" here, so that the type
// group runs unbroken from "Checkbox" to "Text"; the edits that serve a type sit inside that run and
// therefore do not start a group.
inline constexpr DialogItem kInputItems[] = {
    {ControlKind::Label, kStatic, "Name:", 7, 9, 24, 8, 0},
    {ControlKind::Edit, InputIds::kName, "", 33, 7, 150, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Value:", 193, 9, 24, 8, 0},
    {ControlKind::Edit, InputIds::kValue, "", 219, 7, 160, 12, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Type", 7, 24, 372, 118, 0},
    {ControlKind::RadioButton, InputIds::kType, "Checkbox", 14, 36, 60, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1053, "File (HTML 3.0)", 14, 48, 76, 10, 0},
    {ControlKind::Label, kStatic, "MIME contact types allowed:", 24, 60, 112, 8, 0},
    {ControlKind::Edit, InputIds::kAccept, "", 24, 70, 112, 12, kTabStop},
    {ControlKind::RadioButton, 1054, "Hidden", 14, 88, 60, 10, 0},
    {ControlKind::RadioButton, 1056, "Image", 14, 100, 60, 10, 0},
    {ControlKind::Label, 1114, "Image URL:", 24, 112, 112, 8, 0},
    {ControlKind::Edit, InputIds::kSrc, "", 24, 122, 112, 12, kTabStop},
    {ControlKind::RadioButton, 1057, "Password", 218, 36, 60, 10, 0},
    {ControlKind::RadioButton, 1058, "Radio", 218, 48, 60, 10, 0},
    {ControlKind::RadioButton, 1059, "Range", 218, 60, 60, 10, 0},
    {ControlKind::Label, kStatic, "Min:", 228, 74, 18, 8, 0},
    {ControlKind::Edit, InputIds::kMin, "", 248, 72, 40, 12, kTabStop},
    {ControlKind::Label, kStatic, "Max:", 298, 74, 18, 8, 0},
    {ControlKind::Edit, InputIds::kMax, "", 318, 72, 40, 12, kTabStop},
    {ControlKind::RadioButton, 1060, "Reset", 218, 88, 60, 10, 0},
    {ControlKind::RadioButton, 1106, "Scribble (HTML 3.0)", 218, 100, 88, 10, 0},
    {ControlKind::RadioButton, 1107, "Submit", 218, 112, 60, 10, 0},
    {ControlKind::RadioButton, 1108, "Text", 218, 124, 60, 10, 0},
    {ControlKind::GroupBox, kStatic, "Image Align", 146, 33, 62, 87, 0},
    {ControlKind::RadioButton, InputIds::kAlign, "None", 153, 44, 48, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1120, "Left", 153, 56, 48, 10, 0},
    {ControlKind::RadioButton, 1121, "Right", 153, 68, 48, 10, 0},
    {ControlKind::RadioButton, 1122, "Top", 153, 80, 48, 10, 0},
    {ControlKind::RadioButton, 1123, "Middle", 153, 92, 48, 10, 0},
    {ControlKind::RadioButton, 1124, "Bottom", 153, 104, 48, 10, 0},
    {ControlKind::Label, kStatic, "Error Message:", 7, 150, 56, 8, 0},
    {ControlKind::Edit, InputIds::kError, "", 64, 148, 315, 12, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Input Control State", 7, 166, 130, 34, 0},
    {ControlKind::CheckBox, InputIds::kChecked, "Checked", 14, 182, 52, 10, kGroup | kTabStop},
    {ControlKind::CheckBox, InputIds::kDisabled, "Disabled", 72, 182, 58, 10, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Size:", 146, 189, 20, 8, 0},
    {ControlKind::Edit, InputIds::kSize, "", 166, 187, 28, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "MaxLen:", 202, 189, 34, 8, 0},
    {ControlKind::Edit, InputIds::kMaxLength, "", 238, 187, 28, 12, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 272, 186, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 329, 186, 50, 14, kTabStop},
};

// Radio group: kAlign ("None" to "Bottom").
struct SelectIds {
    // kSrc, 1133, stands before kAlign, 1132, because its edit comes first in tab order. The
    // alignment buttons after "None" are 1053, 1054 and 1056 to 1058, so kAlign + 1 is the source
    // URL edit, not "Left". Names shared with the other structs have their own values: kDisabled
    // is 1131 here, 1110 in InputIds and 1140 in OptionIds.
    static constexpr int kTemplate = 127, kName = 1128, kSize = 1129, kMultiple = 1130, kDisabled = 1131,
                         kSrc = 1133, kAlign = 1132, kWidth = 1134, kHeight = 1135, kEns = 1136,
                         kError = 1137;
};

// The alignment buttons are listed row by row, so the group runs "None", "Left", "Right", "Top",
// "Middle", "Bottom" although it is drawn as two rows of three. The width edit's kGroup ends it.
// The "Align" box lies inside the "Image" box, 81 to 120 within 54 to 126, so moving the outer box
// means moving the inner one and its contents as well. OK and Cancel are drawn at the top right
// but come last in tab order.
inline constexpr DialogItem kSelectItems[] = {
    {ControlKind::Label, kStatic, "Name:", 7, 9, 56, 8, 0},
    {ControlKind::Edit, SelectIds::kName, "", 66, 7, 192, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Number Shown:", 7, 25, 56, 8, 0},
    {ControlKind::Edit, SelectIds::kSize, "", 66, 23, 30, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, SelectIds::kMultiple, "Allow multiple selection", 66, 40, 108, 10,
     kGroup | kTabStop},
    {ControlKind::CheckBox, SelectIds::kDisabled, "Disabled", 182, 40, 52, 10, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Image", 7, 54, 308, 72, 0},
    {ControlKind::Label, kStatic, "Source URL:", 14, 67, 44, 8, 0},
    {ControlKind::Edit, SelectIds::kSrc, "", 60, 65, 248, 12, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Align", 14, 81, 136, 39, 0},
    {ControlKind::RadioButton, SelectIds::kAlign, "None", 21, 92, 38, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1053, "Left", 64, 92, 38, 10, 0},
    {ControlKind::RadioButton, 1054, "Right", 107, 92, 38, 10, 0},
    {ControlKind::RadioButton, 1056, "Top", 21, 105, 38, 10, 0},
    {ControlKind::RadioButton, 1057, "Middle", 64, 105, 38, 10, 0},
    {ControlKind::RadioButton, 1058, "Bottom", 107, 105, 38, 10, 0},
    {ControlKind::Label, kStatic, "Width:", 158, 88, 28, 8, 0},
    {ControlKind::Edit, SelectIds::kWidth, "", 188, 86, 36, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Height:", 158, 104, 28, 8, 0},
    {ControlKind::Edit, SelectIds::kHeight, "", 188, 102, 36, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, SelectIds::kEns, "Measured in ens", 232, 95, 76, 10, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Error message:", 7, 134, 56, 8, 0},
    {ControlKind::Edit, SelectIds::kError, "", 66, 132, 249, 12, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 265, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 265, 24, 50, 14, kTabStop},
};

// With no radio group in this dialog, each name after kTemplate stands for exactly one control,
// and every control that is neither a label nor OK or Cancel has a name.
struct OptionIds {
    // The template number has to be unique among the templates of all groups, not just these four:
    // FindDialogTemplate returns the first match, so a later template with the same number would
    // never be found.
    static constexpr int kTemplate = 128, kValue = 1138, kSelected = 1139, kDisabled = 1140, kError = 1141,
                         kShape = 1142;
};

// Each label starts 2 units below its edit so that their middles line up: "Value:" at 9 with
// height 8 and its edit at 7 with height 12 both centre on 13. The template's size leaves a margin
// of 7: the last edit ends at 64 of 71, the buttons at 255 of 262. Another edit row at 68 would
// end at 80 and need the height in kFormsDialogTemplates raised to 87.
inline constexpr DialogItem kOptionItems[] = {
    {ControlKind::Label, kStatic, "Value:", 7, 9, 56, 8, 0},
    {ControlKind::Edit, OptionIds::kValue, "", 66, 7, 132, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, OptionIds::kSelected, "Selected", 66, 23, 52, 10, kGroup | kTabStop},
    {ControlKind::CheckBox, OptionIds::kDisabled, "Disabled", 124, 23, 52, 10, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Error Message:", 7, 38, 56, 8, 0},
    {ControlKind::Edit, OptionIds::kError, "", 66, 36, 132, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Shape:", 7, 54, 56, 8, 0},
    {ControlKind::Edit, OptionIds::kShape, "", 66, 52, 132, 12, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 205, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 205, 24, 50, 14, kTabStop},
};

// The group's templates, in the order FindDialogTemplate walks them.
inline constexpr DialogTemplate kFormsDialogTemplates[] = {
    {FormIds::kTemplate, "Form", 298, 71, kFormItems},
    {InputIds::kTemplate, "Input", 386, 207, kInputItems},
    {SelectIds::kTemplate, "Select", 322, 151, kSelectItems},
    {OptionIds::kTemplate, "Option", 262, 71, kOptionItems},
};

}  // namespace orvane
