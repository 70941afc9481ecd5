// The About box and the start-up credits box: their template numbers beside their templates.
#pragma once

#include "framework/DialogTemplate.h"
#include "resources/DialogTemplates.h"
#include "resources/Strings.h"
#include "resources/Version.h"

namespace orvane {

inline constexpr const char* kInfoBoxIcon = IconResource(IDI_MAINFRAME);

struct AboutIds {
    static constexpr int kTemplate = 100;
};

inline constexpr DialogItem kAboutItems[] = {
    {ControlKind::Icon, kStatic, kInfoBoxIcon, 7, 7, 21, 20, 0},
    {ControlKind::Label, kStatic, "Orvane", 36, 12, 80, 8, 0},
    {ControlKind::Label, kStatic, kVersionLine, 36, 21, 80, 8, 0},  // added: the build's version
    {ControlKind::Label, kStatic, "16-Bit Version", 132, 7, 79, 8, kRight},
    {ControlKind::BlackFrame, kStatic, "", 7, 32, 204, 1, 0},
    {ControlKind::Label, kStatic, kCopyrightLine, 7, 39, 204, 8, 0},
    {ControlKind::DefPushButton, kIdOk, "OK", 84, 55, 50, 14, kGroup | kTabStop},
};

struct CreditsIds {
    static constexpr int kTemplate = 126;
};

// The texts stand in one column right of the rule, the icon left of it, OK at the top right. The
// two addresses take two lines when the font is too wide for one.
inline constexpr DialogItem kCreditsItems[] = {
    {ControlKind::DefPushButton, kIdOk, "OK", 126, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::Icon, kStatic, kInfoBoxIcon, 6, 7, 15, 15, 0},
    {ControlKind::BlackFrame, kStatic, "", 24, 7, 1, 112, 0},
    {ControlKind::Label, kStatic, "Orvane", 29, 7, 90, 8, 0},
    {ControlKind::Label, kStatic, "HTML Editor", 29, 17, 90, 8, 0},
    {ControlKind::Label, kStatic, kCopyrightLine, 29, 36, 147, 8, 0},
    {ControlKind::Label, kStatic, "Send comments/suggestions to:", 29, 55, 147, 8, 0},
    {ControlKind::Label, kStatic, "orvane@orvane.example, ideas@orvane.example", 37, 65, 139, 16, 0},
    {ControlKind::Label, kStatic, "Written by the two founding engineers.", 29, 92, 147, 8, 0},
    {ControlKind::Label, kStatic, "For everyone who writes markup by hand.", 29, 111, 147, 8, 0},
};

// The group's templates, in the order FindDialogTemplate walks them.
inline constexpr DialogTemplate kInfoDialogTemplates[] = {
    {AboutIds::kTemplate, "About Orvane", 218, 76, kAboutItems},
    {CreditsIds::kTemplate, "", 182, 126, kCreditsItems, 10, DialogFrame::Modal},
};

}  // namespace orvane
