// The dialog templates of the About box and the start-up credits box.
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"
#include "resources/Strings.h"

namespace orvane {

namespace {

using K = ControlKind;

constexpr const char* kIcon = IconResource(IDI_MAINFRAME);

constexpr DialogItem kAbout[] = {
    {K::Icon, kStatic, kIcon, 7, 7, 21, 20, 0},
    {K::Label, kStatic, "Orvane", 36, 12, 80, 8, 0},
    {K::Label, kStatic, "16-Bit Version", 132, 7, 79, 8, kRight},
    {K::BlackFrame, kStatic, "", 7, 32, 204, 1, 0},
    {K::Label, kStatic, kCopyrightLine, 7, 39, 204, 8, 0},
    {K::DefPushButton, kIdOk, "OK", 84, 55, 50, 14, kGroup | kTabStop},
};

// The texts stand in one column right of the rule, the icon left of it, OK at the top right. The
// two addresses take two lines when the font is too wide for one.
constexpr DialogItem kCredits[] = {
    {K::DefPushButton, kIdOk, "OK", 126, 7, 50, 14, kGroup | kTabStop},
    {K::Icon, kStatic, kIcon, 6, 7, 15, 15, 0},
    {K::BlackFrame, kStatic, "", 24, 7, 1, 112, 0},
    {K::Label, kStatic, "Orvane", 29, 7, 90, 8, 0},
    {K::Label, kStatic, "HTML Editor", 29, 17, 90, 8, 0},
    {K::Label, kStatic, kCopyrightLine, 29, 36, 147, 8, 0},
    {K::Label, kStatic, "Send comments/suggestions to:", 29, 55, 147, 8, 0},
    {K::Label, kStatic, "orvane@orvane.example, ideas@orvane.example", 37, 65, 139, 16, 0},
    {K::Label, kStatic, "Written by the two founding engineers.", 29, 92, 147, 8, 0},
    {K::Label, kStatic, "For everyone who writes markup by hand.", 29, 111, 147, 8, 0},
};

constexpr DialogTemplate kTemplates[] = {
    {AboutIds::kTemplate, "About Orvane", 218, 76, kAbout},
    {CreditsIds::kTemplate, "", 182, 126, kCredits, 10, DialogFrame::Modal},
};

}  // namespace

std::span<const DialogTemplate> InfoDialogTemplates() {
    return kTemplates;
}

}  // namespace orvane
