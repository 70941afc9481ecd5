// The dialog templates of Find and Replace.
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace orvane {

namespace {

using K = ControlKind;

// Find Next is the default button, with the number of OK, so that Enter presses it; the status
// line at the bottom says what the last search found.
constexpr DialogItem kFind[] = {
    {K::Label, kStatic, "Fi&nd what:", 7, 9, 42, 8, 0},
    {K::Edit, FindReplaceIds::kFindWhat, "", 52, 7, 136, 12, kGroup | kTabStop},
    {K::CheckBox, FindReplaceIds::kWholeWord, "Match &whole word only", 7, 26, 104, 10, kGroup | kTabStop},
    {K::CheckBox, FindReplaceIds::kMatchCase, "Match &case", 7, 38, 104, 10, kGroup | kTabStop},
    {K::CheckBox, FindReplaceIds::kRegularExpression, "Regular e&xpression", 7, 50, 104, 10,
     kGroup | kTabStop},
    {K::CheckBox, FindReplaceIds::kWrapAround, "Wrap ar&ound", 7, 62, 104, 10, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Direction", 116, 24, 72, 28, 0},
    {K::RadioButton, FindReplaceIds::kUp, "&Up", 122, 36, 28, 10, kGroup | kTabStop},
    {K::RadioButton, 1308, "&Down", 152, 36, 34, 10, 0},
    {K::DefPushButton, kIdOk, "&Find Next", 195, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 195, 25, 50, 14, kGroup | kTabStop},
    {K::Label, FindReplaceIds::kStatus, "", 7, 78, 238, 8, 0},
};

// Each label with a mnemonic stands right before its edit, because in a Windows dialog the
// mnemonic of a static label moves the focus to the next control that can take it; a row put
// between them would get the focus instead. The letters N, P, W, C, X, O, F, R and A are each used
// once, so a new control needs another. There is no Direction group here, so kUp has no control in
// this dialog. The status label has a number of its own, unlike the kStatic labels, so that its
// text can be set.
constexpr DialogItem kReplace[] = {
    {K::Label, kStatic, "Fi&nd what:", 7, 9, 46, 8, 0},
    {K::Edit, FindReplaceIds::kFindWhat, "", 56, 7, 132, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Re&place with:", 7, 27, 46, 8, 0},
    {K::Edit, FindReplaceIds::kReplaceWith, "", 56, 25, 132, 12, kGroup | kTabStop},
    {K::CheckBox, FindReplaceIds::kWholeWord, "Match &whole word only", 7, 44, 104, 10, kGroup | kTabStop},
    {K::CheckBox, FindReplaceIds::kMatchCase, "Match &case", 7, 56, 104, 10, kGroup | kTabStop},
    {K::CheckBox, FindReplaceIds::kRegularExpression, "Regular e&xpression", 7, 68, 104, 10,
     kGroup | kTabStop},
    {K::CheckBox, FindReplaceIds::kWrapAround, "Wrap ar&ound", 7, 80, 104, 10, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "&Find Next", 195, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, FindReplaceIds::kReplace, "&Replace", 195, 24, 50, 14, kGroup | kTabStop},
    {K::PushButton, FindReplaceIds::kReplaceAll, "Replace &All", 195, 41, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 195, 58, 50, 14, kGroup | kTabStop},
    {K::Label, FindReplaceIds::kStatus, "", 7, 96, 238, 8, 0},
};

// Both are 252 wide, from buttons ending at 195 + 50 = 245 plus a margin of 7. Their heights leave
// 6 below the status line: 78 + 8 + 6 = 92 and 96 + 8 + 6 = 110.
constexpr DialogTemplate kTemplates[] = {
    {FindReplaceIds::kFindTemplate, "Find", 252, 92, kFind},
    {FindReplaceIds::kReplaceTemplate, "Replace", 252, 110, kReplace},
};

}  // namespace

// Returns a view of the static table, Find first and then Replace, without copying it.
std::span<const DialogTemplate> SearchDialogTemplates() {
    return kTemplates;
}

}  // namespace orvane
