// Lookups over a dialog template: controls by number and the radio group rule.
#include "framework/DialogTemplate.h"

namespace orvane {

const DialogItem* FindItem(const DialogTemplate& tmpl, int id) {
    if (id == kStatic) return nullptr;
    for (const DialogItem& item : tmpl.items)
        if (item.id == id) return &item;
    return nullptr;
}

ItemRun GroupRunOf(const DialogTemplate& tmpl, std::size_t index) {
    std::size_t first = index;
    while (first > 0 && !(tmpl.items[first].flags & kGroup)) --first;
    std::size_t end = index + 1;
    while (end < tmpl.items.size() && !(tmpl.items[end].flags & kGroup)) ++end;
    return {first, end};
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
