// The dialog templates of the program, by template number: the attribute dialogs and the two
// information boxes.
#pragma once

#include <span>
#include <vector>

#include "framework/DialogTemplate.h"

namespace orvane {

// The templates, one table per group of dialogs.
std::span<const DialogTemplate> HeadDialogTemplates();
std::span<const DialogTemplate> TextDialogTemplates();
std::span<const DialogTemplate> LinksDialogTemplates();
std::span<const DialogTemplate> ListsDialogTemplates();
std::span<const DialogTemplate> MediaDialogTemplates();
std::span<const DialogTemplate> TablesDialogTemplates();
std::span<const DialogTemplate> FormsDialogTemplates();
std::span<const DialogTemplate> InTagDialogTemplates();
// The About box and the start-up credits box.
std::span<const DialogTemplate> InfoDialogTemplates();
// The dialog of Edit > Go to Line.
std::span<const DialogTemplate> GoToDialogTemplates();

inline constexpr int IDI_MAINFRAME = 2;  // icon 2, the program's icon
inline constexpr int IDI_HTMLTYPE = 3;   // icon 3, the document windows' icon: the program's picture

// The image of icon resource `number` in the program's Qt resources (a "@2x" image beside it serves
// high-density screens), or nullptr when there is none.
// An icon control of a template names its icon by this image.
constexpr const char* IconResource(int number) {
    return number == IDI_MAINFRAME || number == IDI_HTMLTYPE ? ":/icons/orvane.png" : nullptr;
}

// Every template of the specified program: the attribute dialogs and the two information boxes. The
// tables flagged added in DialogTemplates.cpp, the added commands' dialogs, are left out;
// FindDialogTemplate finds those too.
std::vector<const DialogTemplate*> AllDialogTemplates();

}  // namespace orvane

// The template with number `templateId`, or nullptr when there is none.
const orvane::DialogTemplate* FindDialogTemplate(int templateId);
