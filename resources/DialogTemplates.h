// The dialog templates of the program, by template number: the attribute dialogs and the two
// information boxes.
#pragma once

#include <span>
#include <vector>

#include "framework/DialogTemplate.h"

namespace orvane {

// The templates are written one header per group of dialogs (DialogTemplatesHead.h...), which
// DialogTemplates.cpp lists. A header writes each dialog of its group as a struct of numbers followed by its
// controls: the struct names the template's number and the controls its dialog reads and writes, in
// tab order (a radio group is named by its first button; the buttons after it are numbered in the
// template alone), and the dialog class takes its names from it. The group's table of templates
// closes the header; DialogTemplates.cpp lists the groups.

// The About box and the start-up credits box.
std::span<const DialogTemplate> InfoDialogTemplates();

inline constexpr int IDI_MAINFRAME = 2;  // icon 2, the program's icon
inline constexpr int IDI_HTMLTYPE = 3;   // icon 3, the document windows' icon: the program's picture

// The image of icon resource `number` in the program's Qt resources (a "@2x" image beside it serves
// high-density screens), or nullptr when there is none.
// An icon control of a template names its icon by this image.
constexpr const char* IconResource(int number) {
    return number == IDI_MAINFRAME || number == IDI_HTMLTYPE ? ":/icons/orvane.png" : nullptr;
}

// Every template of the specified program: the attribute dialogs and the two information boxes. The
// groups flagged added in DialogTemplates.cpp, the added commands' dialogs, are left out;
// FindDialogTemplate finds those too.
std::vector<const DialogTemplate*> AllDialogTemplates();

}  // namespace orvane

// The template with number `templateId`, or nullptr when there is none.
const orvane::DialogTemplate* FindDialogTemplate(int templateId);
