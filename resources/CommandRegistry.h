// The command registry: one row per command of the menus, the toolbar and the keys, saying who
// answers it, whether the program always had it, its key and its texts. The rows are written in
// CommandIds.h, each beside its command's number; these are their look-ups.
#pragma once

#include <span>

#include "resources/CommandIds.h"
#include "resources/CommandInfo.h"

namespace orvane {

// Every row, in the order of the command numbers.
std::span<const CommandInfo> CommandRegistry();

// The row of a command, or nullptr when the program has no such command.
const CommandInfo* FindCommand(CommandId id);

}  // namespace orvane
