// Command routing: the first target that knows a command decides its state; the first with a handler runs it.
#include "framework/CommandRouter.h"

namespace orvane {

CommandRouter::CommandRouter(CommandTarget* view, CommandTarget* document, CommandTarget* documentWindow,
                             CommandTarget* mainFrame, CommandTarget* application)
    : m_route{view, document, documentWindow, mainFrame, application} {}

CommandState CommandRouter::Query(CommandId id) const {
    for (const CommandTarget* target : m_route) {
        CommandState state;
        if (target && target->QueryCommand(id, state)) return state;
    }
    return CommandState{false, false};
}

bool CommandRouter::Execute(CommandId id) const {
    if (!Query(id).enabled) return false;
    for (CommandTarget* target : m_route)
        if (target && target->ExecuteCommand(id)) return true;
    return false;
}

}  // namespace orvane
