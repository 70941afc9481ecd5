// The dialog of View > Options: its control numbers beside its template.
#pragma once

#include "framework/DialogTemplate.h"

namespace orvane {

// One control per setting: a check box for a switch, an edit for the tab width, a radio group for
// a choice (kLineEnding: "CR LF", "LF"; kSkeleton: "Standard", "HTML5").
struct OptionsIds {
    static constexpr int kTemplate = 170, kLineNumbers = 1401, kTabbedWindows = 1402,
                         kReopenLastSession = 1403, kCloseTags = 1404, kWrapSelection = 1405,
                         kCompleteAsYouType = 1406, kTabWidth = 1407, kInsertSpaces = 1408,
                         kKeepIndentation = 1409, kLineEnding = 1410, kSkeleton = 1412,
                         kPreviewFollowsCaret = 1414, kCheckAsYouType = 1415, kKeepRecovery = 1416;
};

// The settings in seven boxes, in the order of their list; OK and Cancel on the right, as in the
// other dialogs. Every control has a mnemonic of its own.
inline constexpr DialogItem kOptionsItems[] = {
    {ControlKind::GroupBox, kStatic, "View", 7, 7, 190, 50, 0},
    {ControlKind::CheckBox, OptionsIds::kLineNumbers, "&Line numbers", 14, 18, 176, 10, kGroup | kTabStop},
    {ControlKind::CheckBox, OptionsIds::kTabbedWindows, "&Tabbed windows", 14, 30, 176, 10,
     kGroup | kTabStop},
    {ControlKind::CheckBox, OptionsIds::kReopenLastSession, "&Reopen the last session's documents", 14, 42,
     176, 10, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Typing", 7, 61, 190, 50, 0},
    {ControlKind::CheckBox, OptionsIds::kCloseTags, "&Close tags when typing </", 14, 72, 176, 10,
     kGroup | kTabStop},
    {ControlKind::CheckBox, OptionsIds::kWrapSelection, "Wra&p the selection in tags", 14, 84, 176, 10,
     kGroup | kTabStop},
    {ControlKind::CheckBox, OptionsIds::kCompleteAsYouType, "Co&mplete as I type", 14, 96, 176, 10,
     kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Indentation", 7, 115, 190, 52, 0},
    {ControlKind::Label, kStatic, "Ta&b width (1-16):", 14, 128, 62, 8, 0},
    {ControlKind::Edit, OptionsIds::kTabWidth, "", 78, 126, 24, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, OptionsIds::kInsertSpaces, "Insert &spaces for Tab", 14, 142, 176, 10,
     kGroup | kTabStop},
    {ControlKind::CheckBox, OptionsIds::kKeepIndentation, "&Keep indentation", 14, 154, 176, 10,
     kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "New documents", 7, 171, 190, 39, 0},
    {ControlKind::Label, kStatic, "Line ending:", 14, 184, 50, 8, 0},
    {ControlKind::RadioButton, OptionsIds::kLineEnding, "CR LF (&Windows)", 66, 183, 64, 10,
     kGroup | kTabStop},
    {ControlKind::RadioButton, 1411, "LF (&Unix)", 132, 183, 58, 10, 0},
    {ControlKind::Label, kStatic, "Skeleton:", 14, 196, 50, 8, 0},
    {ControlKind::RadioButton, OptionsIds::kSkeleton, "Stan&dard", 66, 195, 64, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1413, "&HTML5", 132, 195, 58, 10, 0},
    {ControlKind::GroupBox, kStatic, "Preview and checks", 7, 214, 190, 38, 0},
    {ControlKind::CheckBox, OptionsIds::kPreviewFollowsCaret, "Preview &follows the caret", 14, 225, 176, 10,
     kGroup | kTabStop},
    {ControlKind::CheckBox, OptionsIds::kCheckAsYouType, "Check &as I type", 14, 237, 176, 10,
     kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Recovery", 7, 256, 190, 26, 0},
    {ControlKind::CheckBox, OptionsIds::kKeepRecovery, "Keep unsaved changes for reco&very", 14, 267, 176, 10,
     kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 204, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 204, 24, 50, 14, kTabStop},
};

// The group's templates, in the order FindDialogTemplate walks them.
inline constexpr DialogTemplate kOptionsDialogTemplates[] = {
    {OptionsIds::kTemplate, "Options", 261, 289, kOptionsItems},
};

}  // namespace orvane
