// The two menu bars as data: menu 2 (no document open) and menu 3 (a document window open).
#pragma once

#include <cstdint>
#include <span>

#include "framework/CommandId.h"

namespace orvane {

// A menu resource is a flat list: a Popup opens a (sub)menu with its caption, the entries up to the
// matching End belong to it. Captions keep "&" for the mnemonic and "\t" before the key name.
enum class MenuKind : std::uint8_t { Popup, Item, Separator, End };

struct MenuEntry {
    MenuKind kind;
    CommandId command = 0;     // Item only
    const char* caption = "";  // Popup and Item
    bool grayed = false;       // shown greyed whatever its command's state (the "Recent File" place)
};

inline constexpr int IDR_MAINFRAME = 2;  // menu 2
inline constexpr int IDR_HTMLTYPE = 3;   // menu 3

// The entries of menu 2 or 3; empty for any other number.
std::span<const MenuEntry> FindMenu(int menuId);

}  // namespace orvane
