// The groups of dialog templates, and looking up the templates by number.
#include "resources/DialogTemplates.h"

#include "resources/CommandInfo.h"
#include "resources/DialogTemplatesForms.h"
#include "resources/DialogTemplatesGoTo.h"
#include "resources/DialogTemplatesHead.h"
#include "resources/DialogTemplatesInTag.h"
#include "resources/DialogTemplatesInfo.h"
#include "resources/DialogTemplatesLinks.h"
#include "resources/DialogTemplatesLists.h"
#include "resources/DialogTemplatesMedia.h"
#include "resources/DialogTemplatesOptions.h"
#include "resources/DialogTemplatesSearch.h"
#include "resources/DialogTemplatesTables.h"
#include "resources/DialogTemplatesText.h"

namespace orvane {

std::span<const DialogTemplate> InfoDialogTemplates() {
    return kInfoDialogTemplates;
}

namespace {

// Each table of templates, and whether its dialogs are the program's own or those of commands
// added beyond them: FindDialogTemplate finds them all, AllDialogTemplates the program's own.
struct TemplateGroup {
    std::span<const DialogTemplate> templates;
    CommandOrigin origin;
};

// clang-format off
constexpr TemplateGroup kGroups[] = {
    {kHeadDialogTemplates, CommandOrigin::Specified},
    {kTextDialogTemplates, CommandOrigin::Specified},
    {kLinksDialogTemplates, CommandOrigin::Specified},
    {kListsDialogTemplates, CommandOrigin::Specified},
    {kMediaDialogTemplates, CommandOrigin::Specified},
    {kTablesDialogTemplates, CommandOrigin::Specified},
    {kFormsDialogTemplates, CommandOrigin::Specified},
    {kInTagDialogTemplates, CommandOrigin::Specified},
    {kInfoDialogTemplates, CommandOrigin::Specified},
    {kSearchDialogTemplates, CommandOrigin::Added},
    {kGoToDialogTemplates, CommandOrigin::Added},
    {kOptionsDialogTemplates, CommandOrigin::Added},
};
// clang-format on

std::vector<const DialogTemplate*> Templates(bool withAdded) {
    std::vector<const DialogTemplate*> all;
    for (const TemplateGroup& group : kGroups)
        if (withAdded || group.origin == CommandOrigin::Specified)
            for (const DialogTemplate& tmpl : group.templates) all.push_back(&tmpl);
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
