// Routes a command along the active view, document, document window, main frame and application.
#pragma once

#include <array>

#include "framework/CommandTarget.h"

namespace orvane {

// The route of one moment: the links in routing order; a missing link (no document open) is null.
// The router owns nothing; it lives for one lookup or one command.
class CommandRouter {
public:
    CommandRouter(CommandTarget* view, CommandTarget* document, CommandTarget* documentWindow,
                  CommandTarget* mainFrame, CommandTarget* application);

    // The state of the first link that handles the id; greyed when no link does.
    CommandState Query(CommandId id) const;

    // Runs the id on the first link with a handler, when the id is enabled; false when it is greyed
    // or nobody runs it.
    bool Execute(CommandId id) const;

private:
    std::array<CommandTarget*, 5> m_route;
};

}  // namespace orvane
