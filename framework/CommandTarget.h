// One link of the command route, and the static command maps that most targets are built from.
#pragma once

#include <span>

#include "framework/CommandId.h"

// The state a command shows in menus and on the toolbar.
struct CommandState {
    bool enabled = true;
    bool checked = false;
};

// A command target answers for the commands in its table. The router asks the targets of the
// route in order; the first one that answers decides (see CommandRouter).
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // True when this target handles the id (with a handler or an enabling handler); the enabling
    // handler, where there is one, fills state.
    virtual bool QueryCommand(orvane::CommandId id, CommandState& state) const;
    // Runs the handler; false when this target has no handler for the id.
    virtual bool ExecuteCommand(orvane::CommandId id);
};

namespace orvane {

// One entry of a target's static command map: a handler, an enabling handler, or both.
template <class T>
struct CommandMapEntry {
    CommandId id;
    void (T::*handler)();                    // nullptr: the entry only enables
    void (T::*update)(CommandState&) const;  // nullptr: enabled whenever handled
};

template <class T>
const CommandMapEntry<T>* FindCommandEntry(std::span<const CommandMapEntry<T>> map, CommandId id) {
    for (const auto& entry : map)
        if (entry.id == id) return &entry;
    return nullptr;
}

template <class T>
bool QueryCommandMap(std::span<const CommandMapEntry<T>> map, const T& self, CommandId id,
                     CommandState& state) {
    const auto* entry = FindCommandEntry(map, id);
    if (!entry) return false;
    if (entry->update) (self.*(entry->update))(state);
    return true;
}

template <class T>
bool ExecuteCommandMap(std::span<const CommandMapEntry<T>> map, T& self, CommandId id) {
    const auto* entry = FindCommandEntry(map, id);
    if (!entry || !entry->handler) return false;
    (self.*(entry->handler))();
    return true;
}

}  // namespace orvane
