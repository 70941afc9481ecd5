// Looking up the dialog templates by number.
#include "resources/DialogTemplates.h"

#include "resources/CommandRegistry.h"

namespace orvane {

// The modeless Find and Replace dialogs (DialogTemplatesSearch.cpp).
std::span<const DialogTemplate> SearchDialogTemplates();

namespace {

// Each table of templates, and whether its dialogs are the program's own or those of commands
// added beyond them: FindDialogTemplate finds them all, AllDialogTemplates the program's own.
struct TemplateGroup {
    std::span<const DialogTemplate> (*templates)();
    CommandOrigin origin;
};

// clang-format off
constexpr TemplateGroup kGroups[] = {
    {HeadDialogTemplates, CommandOrigin::Specified},
    {TextDialogTemplates, CommandOrigin::Specified},
    {LinksDialogTemplates, CommandOrigin::Specified},
    {ListsDialogTemplates, CommandOrigin::Specified},
    {MediaDialogTemplates, CommandOrigin::Specified},
    {TablesDialogTemplates, CommandOrigin::Specified},
    {FormsDialogTemplates, CommandOrigin::Specified},
    {InTagDialogTemplates, CommandOrigin::Specified},
    {InfoDialogTemplates, CommandOrigin::Specified},
    {SearchDialogTemplates, CommandOrigin::Added},
    {GoToDialogTemplates, CommandOrigin::Added},
};
// clang-format on

std::vector<const DialogTemplate*> Templates(bool withAdded) {
    std::vector<const DialogTemplate*> all;
    for (const TemplateGroup& group : kGroups)
        if (withAdded || group.origin == CommandOrigin::Specified)
            for (const DialogTemplate& tmpl : group.templates()) all.push_back(&tmpl);
    return all;
}

}  // namespace

std::vector<const DialogTemplate*> AllDialogTemplates() {
    return Templates(false);
}

}  // namespace orvane

const orvane::DialogTemplate* FindDialogTemplate(int templateId) {
    static const std::vector<const orvane::DialogTemplate*> all = orvane::Templates(true);
    for (const orvane::DialogTemplate* tmpl : all)
        if (tmpl->id == templateId) return tmpl;
    return nullptr;
}
