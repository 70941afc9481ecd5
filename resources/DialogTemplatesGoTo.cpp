// The dialog template of Edit > Go to Line.
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace orvane {

namespace {

using K = ControlKind;

// "%1" in the label stands for the document's line count, filled in as the dialog opens; the label
// is wide enough for nine digits.
constexpr DialogItem kGoToLine[] = {
    {K::Label, GoToLineIds::kLabel, "&Line number (1 - %1):", 7, 9, 122, 8, 0},
    {K::Edit, GoToLineIds::kLineNumber, "", 7, 20, 122, 12, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 136, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 136, 24, 50, 14, kTabStop},
};

constexpr DialogTemplate kTemplates[] = {
    {GoToLineIds::kTemplate, "Go to Line", 193, 45, kGoToLine},
};

}  // namespace

std::span<const DialogTemplate> GoToDialogTemplates() {
    return kTemplates;
}

}  // namespace orvane
