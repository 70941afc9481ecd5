// The keyboard lock state as the display server reports it.
#pragma once

#include <optional>

namespace orvane {

struct LockState {
    bool caps = false, num = false, scroll = false;
};

// The state of Caps Lock, Num Lock and Scroll Lock; nothing where the display server does not tell.
std::optional<LockState> QueryLockState();

}  // namespace orvane
