// What the command registry says about one command: who answers it, whether the program always had
// it, its key and its texts.
#pragma once

#include <cstdint>

#include "framework/CommandId.h"
#include "resources/Accelerators.h"

namespace orvane {

// The links of the command route, in routing order (see CommandRouter).
enum class RouteLink : std::uint8_t { View, Document, DocumentWindow, MainFrame, Application, None };

// Whether a command is one of the program's own or was added beyond them. An added command's
// menu item follows its menu's own items behind a separator, and its key is one the accelerator
// table leaves free and no menu mnemonic could want.
enum class CommandOrigin : std::uint8_t { Specified, Added };

// A key of the accelerator table; key 0 is no key.
struct CommandKey {
    std::uint16_t key = 0;              // a VirtualKey or an upper-case letter or digit
    std::uint8_t modifiers = MOD_NONE;  // KeyModifier flags, matched exactly
    bool operator==(const CommandKey&) const = default;
};

// One row of the registry (the rows are in CommandIds.h, beside the numbers).
struct CommandInfo {
    CommandId id;
    CommandOrigin origin;
    // The first link of the route that answers the command while a document window is open: it
    // decides whether the command is enabled and, unless it only enables it, runs it. None: no
    // link does, so the command is always greyed.
    RouteLink route;
    CommandKey key = {};
    const char* prompt = nullptr;  // the status-bar prompt; nullptr for none (the pane stays empty)
    const char* tip = nullptr;     // the toolbar button's tooltip; nullptr for none
    // A second key, where the desktop's editors give the command two (Redo: Ctrl+Y and
    // Ctrl+Shift+Z). The menu item names only the first.
    CommandKey secondKey = {};
};

}  // namespace orvane
