// Lookups over a dialog template: controls by number and the radio group rule.
#include "framework/DialogTemplate.h"

namespace orvane {

const DialogItem* FindItem(const DialogTemplate& tmpl, int id) {
    if (id == kStatic) return nullptr;
    for (const DialogItem& item : tmpl.items)
        if (item.id == id) return &item;
    return nullptr;
}

std::vector<const DialogItem*> RadioGroup(const DialogTemplate& tmpl, int firstId) {
    std::vector<const DialogItem*> group;
    const DialogItem* first = FindItem(tmpl, firstId);
    if (!first || first->kind != ControlKind::RadioButton) return group;
    group.push_back(first);
    for (const DialogItem* item = first + 1; item != tmpl.items.data() + tmpl.items.size(); ++item) {
        if (item->flags & kGroup) break;
        if (item->kind == ControlKind::RadioButton) group.push_back(item);
    }
    return group;
}

}  // namespace orvane
