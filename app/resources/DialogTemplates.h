// The templates of the attribute dialogs, by template number.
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

// Every template of the program.
std::vector<const DialogTemplate*> AllDialogTemplates();

}  // namespace orvane

// The template with number `templateId`, or nullptr when there is none.
const orvane::DialogTemplate* FindDialogTemplate(int templateId);
