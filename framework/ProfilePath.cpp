// Where the program's profile file lives.
#include "framework/ProfilePath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace orvane {
namespace {

// The environment variable's value when it is set and not empty.
std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

}  // namespace

std::string DefaultProfilePath() {
    if (auto path = Environment("ORVANE_INI")) return *path;
    if (auto config = Environment("XDG_CONFIG_HOME"); config && config->front() == '/')
        return (std::filesystem::path(*config) / "orvane.ini").string();
    std::optional<std::string> home = Environment("HOME");
    if (!home || home->front() != '/') {
        home.reset();
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
            home = entry->pw_dir;
    }
    // No home at all: an empty path, which reads as defaults and refuses every write, rather than a
    // file in whatever directory the program happened to start in.
    if (!home) return {};
    return (std::filesystem::path(*home) / ".config" / "orvane.ini").string();
}

}  // namespace orvane
