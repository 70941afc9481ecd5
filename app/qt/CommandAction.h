// A menu item or toolbar button: an action that carries the command it runs.
#pragma once

#include <QAction>

#include "framework/CommandId.h"

namespace orvane {

// Owned by its menu or the toolbar (its Qt parent). The route decides whether it is enabled and
// checked; a held-greyed action stays greyed whatever its command's state.
class CommandAction : public QAction {
    Q_OBJECT
public:
    CommandAction(const QString& text, CommandId command, QObject* parent);

    CommandId Command() const { return m_command; }
    // The "Recent File" place of the File menu while the list is empty.
    bool HeldGreyed() const { return m_heldGreyed; }
    void SetHeldGreyed(bool greyed) { m_heldGreyed = greyed; }

private:
    CommandId m_command;
    bool m_heldGreyed = false;
};

// The command an action carries, or 0 for an action that is no CommandAction (a separator, a
// window of the Window menu).
CommandId CommandOf(const QAction* action);

}  // namespace orvane
