// Actions that carry command numbers.
#include "app/qt/CommandAction.h"

namespace orvane {

// Keeps a command number beside a plain QAction, for CommandOf to read back.
CommandAction::CommandAction(const QString& text, CommandId command, QObject* parent)
    : QAction(text, parent), m_command(command) {}

CommandId CommandOf(const QAction* action) {
    // The cast also gives null for a null action, which therefore yields 0.
    const auto* item = qobject_cast<const CommandAction*>(action);
    return item ? item->Command() : 0;
}

}  // namespace orvane
