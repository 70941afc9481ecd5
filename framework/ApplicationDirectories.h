// The directories that desktop entries of applications are found in, and finding one by its id.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DesktopEntry.h"

namespace orvane {

// A value type: the data directories, most important first, whose "applications" folders hold the
// desktop entries of the installed applications.
class ApplicationDirectories {
public:
    explicit ApplicationDirectories(std::vector<std::string> dataDirectories)
        : m_directories(std::move(dataDirectories)) {}
    // $XDG_DATA_HOME (or ~/.local/share), then $XDG_DATA_DIRS (or /usr/local/share and /usr/share).
    static ApplicationDirectories FromEnvironment();

    const std::vector<std::string>& Directories() const { return m_directories; }

    // The file of the entry with desktop file id `id` ("firefox.desktop", or "kde4-konqueror.desktop"
    // for kde4/konqueror.desktop), from the first directory that has it; empty when none has.
    std::string Find(std::string_view id) const;

    struct Found {
        std::string path;
        DesktopEntry entry;
    };
    // The entry with id `id`, read and parsed; nothing when it is missing or not an entry.
    std::optional<Found> Load(std::string_view id) const;

private:
    std::vector<std::string> m_directories;
};

}  // namespace orvane
