// Where the program's profile file lives.
#pragma once

#include <string>

namespace orvane {

// Where the program keeps its profile: the path in ORVANE_INI when it is set and not empty, else
// orvane.ini in $XDG_CONFIG_HOME when that is an absolute path, else in ~/.config (the home directory
// from $HOME when that is absolute, else from the user database). Empty when no home can be found.
std::string DefaultProfilePath();

}  // namespace orvane
