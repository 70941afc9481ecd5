// The dialog templates for the document head and body.
#include "app/resources/DialogTemplates.h"

namespace orvane {

namespace {

using K = ControlKind;

constexpr DialogItem kBaseUrl[] = {
    {K::Label, kStatic, "Base URL:", 7, 7, 172, 8, 0},
    {K::Edit, 1021, "", 7, 18, 172, 12, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 7, 42, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 129, 42, 50, 14, kTabStop},
};

constexpr DialogTemplate kTemplates[] = {
    {109, "Base URL", 186, 63, kBaseUrl},
};

}  // namespace

std::span<const DialogTemplate> HeadDialogTemplates() { return kTemplates; }

}  // namespace orvane
