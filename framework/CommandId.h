// The number of a command: what menu items, keys and toolbar buttons carry and the route answers for.
#pragma once

#include <cstdint>

namespace orvane {

// 16 bits wide, as the menus, the accelerator table and the toolbar hold it.
using CommandId = std::uint16_t;

}  // namespace orvane
