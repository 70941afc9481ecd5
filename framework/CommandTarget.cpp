// Default command target: handles nothing.
#include "framework/CommandTarget.h"

bool CommandTarget::QueryCommand(orvane::CommandId, CommandState&) const {
    return false;
}

bool CommandTarget::ExecuteCommand(orvane::CommandId) {
    return false;
}
