// The accelerator table (resource 2): keys that run commands before any menu mnemonic sees them.
#pragma once

#include <cstdint>
#include <span>

#include "framework/CommandId.h"

namespace orvane {

// Virtual keys: letters and digits are their upper-case ASCII codes; the rest use these codes.
enum VirtualKey : std::uint16_t {
    VK_RETURN = 0x0D,
    VK_SPACE = 0x20,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,
    VK_F2,
    VK_F3,
    VK_F4,
    VK_F5,
    VK_F6,
    VK_F7,
    VK_F8,
    VK_F9,
    VK_F12 = 0x7B,
};

enum KeyModifier : std::uint8_t { MOD_NONE = 0, MOD_SHIFT = 1, MOD_CONTROL = 2, MOD_ALT = 4 };

struct Accelerator {
    std::uint16_t key;       // a VirtualKey or an upper-case letter or digit
    std::uint8_t modifiers;  // KeyModifier flags, matched exactly
    CommandId command;
};

// The table in table order: the specified commands' keys (the command registry's key column) in
// the order of resource 2.
std::span<const Accelerator> AcceleratorTable();

// The command of the key with exactly these modifiers, among every key of the command registry
// (the table's and the added commands'); 0 when no command has it.
CommandId FindAccelerator(std::uint16_t key, std::uint8_t modifiers);

}  // namespace orvane
