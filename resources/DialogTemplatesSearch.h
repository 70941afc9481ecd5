// The Find and Replace dialogs: the control numbers they share beside their two templates.
#pragma once

#include "framework/DialogTemplate.h"

namespace orvane {

// The two templates share their control numbers: kReplaceWith is in Replace only, and kUp, in Find only,
// starts the Direction group ("Up", "Down").
struct FindReplaceIds {
    static constexpr int kFindTemplate = 160, kReplaceTemplate = 161, kFindWhat = 1301, kReplaceWith = 1302,
                         kWholeWord = 1303, kMatchCase = 1304, kRegularExpression = 1305, kWrapAround = 1306,
                         kUp = 1307, kReplace = 1310, kReplaceAll = 1311, kStatus = 1312;
};

// Find Next is the default button, with the number of OK, so that Enter presses it; the status
// line at the bottom says what the last search found.
inline constexpr DialogItem kFindItems[] = {
    {ControlKind::Label, kStatic, "Fi&nd what:", 7, 9, 42, 8, 0},
    {ControlKind::Edit, FindReplaceIds::kFindWhat, "", 52, 7, 136, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, FindReplaceIds::kWholeWord, "Match &whole word only", 7, 26, 104, 10,
     kGroup | kTabStop},
    {ControlKind::CheckBox, FindReplaceIds::kMatchCase, "Match &case", 7, 38, 104, 10, kGroup | kTabStop},
    {ControlKind::CheckBox, FindReplaceIds::kRegularExpression, "Regular e&xpression", 7, 50, 104, 10,
     kGroup | kTabStop},
    {ControlKind::CheckBox, FindReplaceIds::kWrapAround, "Wrap ar&ound", 7, 62, 104, 10, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Direction", 116, 24, 72, 28, 0},
    {ControlKind::RadioButton, FindReplaceIds::kUp, "&Up", 122, 36, 28, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1308, "&Down", 152, 36, 34, 10, 0},
    {ControlKind::DefPushButton, kIdOk, "&Find Next", 195, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 195, 25, 50, 14, kGroup | kTabStop},
    {ControlKind::Label, FindReplaceIds::kStatus, "", 7, 78, 238, 8, 0},
};

inline constexpr DialogItem kReplaceItems[] = {
    {ControlKind::Label, kStatic, "Fi&nd what:", 7, 9, 46, 8, 0},
    {ControlKind::Edit, FindReplaceIds::kFindWhat, "", 56, 7, 132, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Re&place with:", 7, 27, 46, 8, 0},
    {ControlKind::Edit, FindReplaceIds::kReplaceWith, "", 56, 25, 132, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, FindReplaceIds::kWholeWord, "Match &whole word only", 7, 44, 104, 10,
     kGroup | kTabStop},
    {ControlKind::CheckBox, FindReplaceIds::kMatchCase, "Match &case", 7, 56, 104, 10, kGroup | kTabStop},
    {ControlKind::CheckBox, FindReplaceIds::kRegularExpression, "Regular e&xpression", 7, 68, 104, 10,
     kGroup | kTabStop},
    {ControlKind::CheckBox, FindReplaceIds::kWrapAround, "Wrap ar&ound", 7, 80, 104, 10, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "&Find Next", 195, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, FindReplaceIds::kReplace, "&Replace", 195, 24, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, FindReplaceIds::kReplaceAll, "Replace &All", 195, 41, 50, 14,
     kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 195, 58, 50, 14, kGroup | kTabStop},
    {ControlKind::Label, FindReplaceIds::kStatus, "", 7, 96, 238, 8, 0},
};

// The group's templates, in the order FindDialogTemplate walks them.
inline constexpr DialogTemplate kSearchDialogTemplates[] = {
    {FindReplaceIds::kFindTemplate, "Find", 252, 92, kFindItems},
    {FindReplaceIds::kReplaceTemplate, "Replace", 252, 110, kReplaceItems},
};

}  // namespace orvane
