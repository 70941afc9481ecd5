// Lookups over a dialog template: controls by number and the radio group rule.
#include "framework/DialogTemplate.h"

#include <stdexcept>
#include <string>

namespace orvane {

// Finds controls by number and works out which items form a group. The plain lookups report a miss
// as null or an empty list, and the Require versions build on them but throw instead. Items are
// found as pointers into the template's own array, so subtracting its start gives their index.
const DialogItem* FindItem(const DialogTemplate& tmpl, int id) {
    if (id == kStatic) return nullptr;
    for (const DialogItem& item : tmpl.items)
        if (item.id == id) return &item;
    return nullptr;
}

// The index must be a valid one. With group starts at items 0 and 3, index 1 walks back to 0 and
// forward to 3, giving {0, 3}. Items before the first group start form a run from 0.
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
    const auto index = static_cast<std::size_t>(first - tmpl.items.data());
    // Starts at the named button, not at the start of its run, so naming a middle button yields
    // only the rest of the group.
    for (std::size_t i = index, end = GroupRunOf(tmpl, index).end; i < end; ++i)
        if (tmpl.items[i].kind == ControlKind::RadioButton) group.push_back(&tmpl.items[i]);
    return group;
}

std::size_t RequireItem(const DialogTemplate& tmpl, int id, bool (*kindFits)(ControlKind), const char* what) {
    const DialogItem* item = FindItem(tmpl, id);
    if (!item)
        throw std::logic_error("dialog " + std::to_string(tmpl.id) + " has no control " + std::to_string(id));
    // Without a kindFits test, a control of any kind is accepted.
    if (kindFits && !kindFits(item->kind))
        throw std::logic_error("control " + std::to_string(id) + " of dialog " + std::to_string(tmpl.id) +
                               " is not " + what);
    return static_cast<std::size_t>(item - tmpl.items.data());
}

std::vector<std::size_t> RequireRadioGroup(const DialogTemplate& tmpl, int firstId) {
    const std::vector<const DialogItem*> group = RadioGroup(tmpl, firstId);
    if (group.empty())
        throw std::logic_error("control " + std::to_string(firstId) + " of dialog " +
                               std::to_string(tmpl.id) + " is not a radio button");
    std::vector<std::size_t> indexes;
    indexes.reserve(group.size());
    for (const DialogItem* item : group)
        indexes.push_back(static_cast<std::size_t>(item - tmpl.items.data()));
    return indexes;
}

}  // namespace orvane
