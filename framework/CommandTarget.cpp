// Default command target: handles nothing.
#include "framework/CommandTarget.h"

bool CommandTarget::QueryCommand(std::uint16_t, CommandState&) const {
    return false;
}

bool CommandTarget::ExecuteCommand(std::uint16_t) {
    return false;
}
