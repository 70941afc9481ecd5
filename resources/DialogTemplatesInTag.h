// The dialogs of attributes inside a tag: each one's control numbers beside its template.
#pragma once

#include "framework/DialogTemplate.h"

namespace orvane {

// Radio group: kAlign ("Top", "Middle", "Bottom", "Left", "Right", "Center", "Justify", "Decimal").
struct AlignIds {
    static constexpr int kTemplate = 130, kAlign = 1148;
};

inline constexpr DialogItem kAlignItems[] = {
    {ControlKind::GroupBox, kStatic, "Align", 6, 7, 49, 110, 0},
    {ControlKind::RadioButton, AlignIds::kAlign, "Top", 11, 18, 43, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1053, "Middle", 11, 30, 43, 10, 0},
    {ControlKind::RadioButton, 1054, "Bottom", 11, 42, 43, 10, 0},
    {ControlKind::RadioButton, 1056, "Left", 11, 54, 43, 10, 0},
    {ControlKind::RadioButton, 1057, "Right", 11, 66, 43, 10, 0},
    {ControlKind::RadioButton, 1058, "Center", 11, 78, 43, 10, 0},
    {ControlKind::RadioButton, 1059, "Justify", 11, 90, 43, 10, 0},
    {ControlKind::RadioButton, 1060, "Decimal", 11, 102, 43, 10, 0},
    {ControlKind::DefPushButton, kIdOk, "OK", 58, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 58, 24, 50, 14, kTabStop},
};

// Radio group: kClear ("All", "Left", "Right", "By").
struct ClearIds {
    static constexpr int kTemplate = 131, kClear = 1149, kAmount = 1150, kEns = 1151;
};

// The amount and "Ens" stand on the line of "By"; the amount edit starts a new group, so it ends the
// Clear buttons.
inline constexpr DialogItem kClearItems[] = {
    {ControlKind::GroupBox, kStatic, "Clear", 7, 7, 86, 62, 0},
    {ControlKind::RadioButton, ClearIds::kClear, "All", 13, 17, 40, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1053, "Left", 13, 29, 40, 10, 0},
    {ControlKind::RadioButton, 1054, "Right", 13, 41, 40, 10, 0},
    {ControlKind::RadioButton, 1056, "By", 13, 53, 24, 10, 0},
    {ControlKind::Edit, ClearIds::kAmount, "", 38, 52, 22, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, ClearIds::kEns, "Ens", 63, 53, 26, 10, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 97, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 97, 24, 50, 14, kTabStop},
};

// Radio group: kLang ("English US", "English UK").
struct IdentIds {
    static constexpr int kTemplate = 132, kId = 1152, kLang = 1153, kClass = 1154;
};

inline constexpr DialogItem kIdentItems[] = {
    {ControlKind::Label, kStatic, "ID:", 7, 9, 22, 8, 0},
    {ControlKind::Edit, IdentIds::kId, "", 32, 7, 91, 12, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Language", 7, 21, 116, 23, 0},
    {ControlKind::RadioButton, IdentIds::kLang, "English US", 13, 31, 50, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1053, "English UK", 67, 31, 50, 10, 0},
    {ControlKind::Label, kStatic, "Class:", 7, 48, 22, 8, 0},
    {ControlKind::Edit, IdentIds::kClass, "", 32, 46, 91, 12, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 130, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 130, 24, 50, 14, kTabStop},
};

struct DigestIds {
    static constexpr int kTemplate = 140, kDigest = 1247;
};

// OK and Cancel come first in tab order, so the focus starts on OK and Enter closes the dialog at
// once; the edit fills the rest of the dialog.
inline constexpr DialogItem kDigestItems[] = {
    {ControlKind::DefPushButton, kIdOk, "OK", 264, 4, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 264, 21, 50, 14, kTabStop},
    {ControlKind::MultiLineEdit, DigestIds::kDigest, "", 4, 4, 256, 56, kGroup | kTabStop},
};

// The group's templates, in the order FindDialogTemplate walks them.
inline constexpr DialogTemplate kInTagDialogTemplates[] = {
    {AlignIds::kTemplate, "Align", 114, 124, kAlignItems},
    {ClearIds::kTemplate, "Clear", 154, 76, kClearItems},
    {IdentIds::kTemplate, "ID/Language/Class", 187, 63, kIdentItems},
    {DigestIds::kTemplate, "Message Digest", 318, 63, kDigestItems},
};

}  // namespace orvane
