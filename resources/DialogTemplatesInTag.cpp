// The dialog templates for attributes inside a tag.
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace orvane {

namespace {

using K = ControlKind;

constexpr DialogItem kAlign[] = {
    {K::GroupBox, kStatic, "Align", 6, 7, 49, 110, 0},
    {K::RadioButton, AlignIds::kAlign, "Top", 11, 18, 43, 10, kGroup | kTabStop},
    {K::RadioButton, 1053, "Middle", 11, 30, 43, 10, 0},
    {K::RadioButton, 1054, "Bottom", 11, 42, 43, 10, 0},
    {K::RadioButton, 1056, "Left", 11, 54, 43, 10, 0},
    {K::RadioButton, 1057, "Right", 11, 66, 43, 10, 0},
    {K::RadioButton, 1058, "Center", 11, 78, 43, 10, 0},
    {K::RadioButton, 1059, "Justify", 11, 90, 43, 10, 0},
    {K::RadioButton, 1060, "Decimal", 11, 102, 43, 10, 0},
    {K::DefPushButton, kIdOk, "OK", 58, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 58, 24, 50, 14, kTabStop},
};

// The amount and "Ens" stand on the line of "By"; the amount edit starts a new group, so it ends the
// Clear buttons.
constexpr DialogItem kClear[] = {
    {K::GroupBox, kStatic, "Clear", 7, 7, 86, 62, 0},
    {K::RadioButton, ClearIds::kClear, "All", 13, 17, 40, 10, kGroup | kTabStop},
    {K::RadioButton, 1053, "Left", 13, 29, 40, 10, 0},
    {K::RadioButton, 1054, "Right", 13, 41, 40, 10, 0},
    {K::RadioButton, 1056, "By", 13, 53, 24, 10, 0},
    {K::Edit, ClearIds::kAmount, "", 38, 52, 22, 12, kGroup | kTabStop},
    {K::CheckBox, ClearIds::kEns, "Ens", 63, 53, 26, 10, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 97, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 97, 24, 50, 14, kTabStop},
};

constexpr DialogItem kIdent[] = {
    {K::Label, kStatic, "ID:", 7, 9, 22, 8, 0},
    {K::Edit, IdentIds::kId, "", 32, 7, 91, 12, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Language", 7, 21, 116, 23, 0},
    {K::RadioButton, IdentIds::kLang, "English US", 13, 31, 50, 10, kGroup | kTabStop},
    {K::RadioButton, 1053, "English UK", 67, 31, 50, 10, 0},
    {K::Label, kStatic, "Class:", 7, 48, 22, 8, 0},
    {K::Edit, IdentIds::kClass, "", 32, 46, 91, 12, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 130, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 130, 24, 50, 14, kTabStop},
};

// OK and Cancel come first in tab order, so the focus starts on OK and Enter closes the dialog at
// once; the edit fills the rest of the dialog.
constexpr DialogItem kDigest[] = {
    {K::DefPushButton, kIdOk, "OK", 264, 4, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 264, 21, 50, 14, kTabStop},
    {K::MultiLineEdit, DigestIds::kDigest, "", 4, 4, 256, 56, kGroup | kTabStop},
};

constexpr DialogTemplate kTemplates[] = {
    {AlignIds::kTemplate, "Align", 114, 124, kAlign},
    {ClearIds::kTemplate, "Clear", 154, 76, kClear},
    {IdentIds::kTemplate, "ID/Language/Class", 187, 63, kIdent},
    {DigestIds::kTemplate, "Message Digest", 318, 63, kDigest},
};

}  // namespace

std::span<const DialogTemplate> InTagDialogTemplates() {
    return kTemplates;
}

}  // namespace orvane
