// The dialog templates for text and block attributes.
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace orvane {

namespace {

using K = ControlKind;

// In a Windows dialog a group runs from one control with the group flag to the next. The flag on
// "Positive" opens the Relation group, the two buttons after it stay in it with 0, and the flag on
// OK closes it. Without that last flag OK would belong to the radio group.
constexpr DialogItem kFontSize[] = {
    {K::Label, kStatic, "Size:", 7, 9, 22, 8, 0},
    {K::Edit, FontSizeIds::kSize, "", 30, 7, 44, 12, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Relation", 7, 22, 67, 47, 0},
    {K::RadioButton, FontSizeIds::kRelation, "Positive", 14, 33, 54, 10, kGroup | kTabStop},
    {K::RadioButton, 1018, "Negative", 14, 44, 54, 10, 0},
    {K::RadioButton, 1019, "Absolute", 14, 55, 54, 10, 0},
    {K::DefPushButton, kIdOk, "OK", 81, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 81, 24, 50, 14, kTabStop},
};

// The label is 8 high and the edit 12, so the label starts 2 lower, at 9 against 7, to stand level
// with the text.
constexpr DialogItem kBaseFont[] = {
    {K::Label, kStatic, "Size:", 7, 9, 22, 8, 0},
    {K::Edit, BaseFontIds::kSize, "", 30, 7, 44, 12, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 81, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 81, 24, 50, 14, kTabStop},
};

// "Right" comes before "Center" here, with 1054 for "Right" and 1056 for "Center"; in kTab the
// same two numbers mean the opposite. A position or number taken from another dialog's Align group
// therefore picks the wrong button.
constexpr DialogItem kParagraph[] = {
    {K::GroupBox, kStatic, "Align", 7, 7, 116, 39, 0},
    {K::RadioButton, ParagraphIds::kAlign, "None", 14, 18, 36, 10, kGroup | kTabStop},
    {K::RadioButton, 1053, "Left", 52, 18, 36, 10, 0},
    {K::RadioButton, 1054, "Right", 90, 18, 30, 10, 0},
    {K::RadioButton, 1056, "Center", 14, 31, 36, 10, 0},
    {K::RadioButton, 1057, "Justify", 52, 31, 36, 10, 0},
    {K::DefPushButton, kIdOk, "OK", 129, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 129, 24, 50, 14, kTabStop},
};

// The Align group has no "None", so its first button is already "Left". The group flag on "No
// Shading" ends the group, although the check box stands on the same row as the buttons.
constexpr DialogItem kRule[] = {
    {K::GroupBox, kStatic, "Source Image (Netscape)", 7, 7, 187, 28, 0},
    {K::Edit, RuleIds::kSrc, "", 14, 18, 173, 12, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Align", 7, 38, 118, 26, 0},
    {K::RadioButton, RuleIds::kAlign, "Left", 14, 49, 30, 10, kGroup | kTabStop},
    {K::RadioButton, 1053, "Right", 46, 49, 32, 10, 0},
    {K::RadioButton, 1054, "Center", 80, 49, 38, 10, 0},
    {K::CheckBox, RuleIds::kNoShade, "No Shading", 133, 49, 61, 10, kGroup | kTabStop},
    {K::Label, kStatic, "Size:", 7, 70, 22, 8, 0},
    {K::Edit, RuleIds::kSize, "", 30, 68, 40, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Width:", 78, 70, 26, 8, 0},
    {K::Edit, RuleIds::kWidth, "", 106, 68, 40, 12, kGroup | kTabStop},
    {K::CheckBox, RuleIds::kPercent, "Percent", 152, 69, 42, 10, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 201, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 201, 24, 50, 14, kTabStop},
};

// OK and Cancel come before the decimal-point edit in tab order, which also ends the alignment
// buttons' group.
constexpr DialogItem kTab[] = {
    {K::Label, kStatic, "Tab ID:", 7, 9, 24, 8, 0},
    {K::Edit, TabIds::kTabId, "", 32, 7, 38, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Indent (ens):", 76, 9, 47, 8, 0},
    {K::Edit, TabIds::kIndent, "", 124, 7, 22, 12, kGroup | kTabStop},
    {K::CheckBox, TabIds::kTo, "TO this ID", 152, 8, 47, 10, kGroup | kTabStop},
    // Two rows of buttons: one row would crowd five labels and the decimal-point edit.
    {K::GroupBox, kStatic, "Align", 7, 22, 191, 35, 0},
    {K::RadioButton, TabIds::kAlign, "None", 13, 32, 40, 10, kGroup | kTabStop},
    {K::RadioButton, 1053, "Left", 59, 32, 40, 10, 0},
    {K::RadioButton, 1054, "Center", 105, 32, 44, 10, 0},
    {K::RadioButton, 1056, "Right", 13, 44, 40, 10, 0},
    {K::RadioButton, 1057, "Decimal", 59, 44, 44, 10, 0},
    {K::DefPushButton, kIdOk, "OK", 205, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 205, 24, 50, 14, kTabStop},
    {K::Edit, TabIds::kDecimalPoint, "", 105, 43, 14, 12, kGroup | kTabStop},
};

// Widths leave a margin of 7 beyond the OK and Cancel column: 201 + 50 + 7 = 258 for the rule, 205
// + 50 + 7 = 262 for the tab. The rule's height comes from its lower edits, 68 + 12 + 7 = 87.
constexpr DialogTemplate kTemplates[] = {
    {FontSizeIds::kTemplate, "Font Size", 138, 76, kFontSize},
    {BaseFontIds::kTemplate, "Base Font Size", 138, 44, kBaseFont},
    {ParagraphIds::kTemplate, "Paragraph", 186, 55, kParagraph},
    {RuleIds::kTemplate, "Horizontal Rule", 258, 87, kRule},
    {TabIds::kTemplate, "Tab", 262, 60, kTab},
};

}  // namespace

// The span views static data, so callers may keep it but must not free anything.
std::span<const DialogTemplate> TextDialogTemplates() {
    // The length, five here, comes from the array itself.
    return kTemplates;
}

}  // namespace orvane
