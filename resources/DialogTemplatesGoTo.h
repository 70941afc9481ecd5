// The dialog of Edit > Go to Line: its control numbers beside its template.
#pragma once

#include "framework/DialogTemplate.h"

namespace orvane {

// kLabel says "&Line number (1 - N):"; kLineNumber holds the line, prefilled with the caret's.
struct GoToLineIds {
    static constexpr int kTemplate = 150, kLabel = 1201, kLineNumber = 1202;
};

// "%1" in the label stands for the document's line count, filled in as the dialog opens; the label
// is wide enough for nine digits.
inline constexpr DialogItem kGoToLineItems[] = {
    {ControlKind::Label, GoToLineIds::kLabel, "&Line number (1 - %1):", 7, 9, 122, 8, 0},
    {ControlKind::Edit, GoToLineIds::kLineNumber, "", 7, 20, 122, 12, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 136, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 136, 24, 50, 14, kTabStop},
};

// The group's templates, in the order FindDialogTemplate walks them.
inline constexpr DialogTemplate kGoToDialogTemplates[] = {
    {GoToLineIds::kTemplate, "Go to Line", 193, 45, kGoToLineItems},
};

}  // namespace orvane
