// Looking up the dialog templates by number.
#include "resources/DialogTemplates.h"

namespace orvane {

// The modeless Find and Replace dialogs (DialogTemplatesSearch.cpp): found by number like the
// others, but not among the attribute dialogs and information boxes AllDialogTemplates lists.
std::span<const DialogTemplate> SearchDialogTemplates();

std::vector<const DialogTemplate*> AllDialogTemplates() {
    std::vector<const DialogTemplate*> all;
    for (auto group : {HeadDialogTemplates(), TextDialogTemplates(), LinksDialogTemplates(),
                       ListsDialogTemplates(), MediaDialogTemplates(), TablesDialogTemplates(),
                       FormsDialogTemplates(), InTagDialogTemplates(), InfoDialogTemplates()})
        for (const DialogTemplate& tmpl : group) all.push_back(&tmpl);
    return all;
}

}  // namespace orvane

const orvane::DialogTemplate* FindDialogTemplate(int templateId) {
    static const std::vector<const orvane::DialogTemplate*> all = [] {
        std::vector<const orvane::DialogTemplate*> templates = orvane::AllDialogTemplates();
        for (const orvane::DialogTemplate& tmpl : orvane::SearchDialogTemplates()) templates.push_back(&tmpl);
        for (const orvane::DialogTemplate& tmpl : orvane::GoToDialogTemplates()) templates.push_back(&tmpl);
        return templates;
    }();
    for (const orvane::DialogTemplate* tmpl : all)
        if (tmpl->id == templateId) return tmpl;
    return nullptr;
}
