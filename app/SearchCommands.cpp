// Edit > Find, Find Next, Find Previous and Replace, over the active document.
#include "app/SearchCommands.h"

bool SearchCommands::QueryCommand(std::uint16_t, CommandState&) const {
    return false;
}

bool SearchCommands::ExecuteCommand(std::uint16_t) {
    return false;
}
