// Edit > Go to Line.
#include "app/GoToLineCommand.h"

bool GoToLineCommand::QueryCommand(std::uint16_t, CommandState&) const {
    return false;
}

bool GoToLineCommand::ExecuteCommand(std::uint16_t) {
    return false;
}
