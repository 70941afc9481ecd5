// Finding an application's desktop entry by its id in the data directories.
#include "framework/ApplicationDirectories.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace orvane {
namespace {

// Looks an application up by its desktop file id. FromEnvironment turns the environment into an
// ordered list of data directories, Find tries the "applications" folder of each through the
// recursive FindIn, and Load reads and parses the file that Find names. The order of the list is
// the precedence, since the first hit ends the search. A miss is told by value: an empty path from
// the finders, nullopt from Load.
bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

bool IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// An id's dashes may stand for the slashes of subfolders: "a-b-c.desktop" is a-b-c.desktop,
// a/b-c.desktop or a/b/c.desktop under `folder`.
std::string FindIn(const std::string& folder, std::string_view id) {
    const std::string direct = folder + "/" + std::string(id);
    if (IsFile(direct)) return direct;
    // Shorter prefixes go first: for "a-b-c.desktop" folder a is searched for "b-c.desktop", which
    // in turn tries a/b for "c.desktop", and only then is folder a-b tried. Each call passes on a
    // shorter id, so the recursion ends.
    for (std::size_t dash = id.find('-'); dash != std::string_view::npos; dash = id.find('-', dash + 1)) {
        const std::string sub = folder + "/" + std::string(id.substr(0, dash));
        if (!IsDirectory(sub)) continue;
        if (std::string found = FindIn(sub, id.substr(dash + 1)); !found.empty()) return found;
    }
    return {};
}

}  // namespace

ApplicationDirectories ApplicationDirectories::FromEnvironment() {
    std::vector<std::string> directories;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative path counts as unset and falls through to HOME; with neither absolute, the list
    // starts with the system directories.
    if (IsAbsolute(dataHome))
        directories.emplace_back(dataHome);
    else if (IsAbsolute(home))
        directories.push_back(std::string(home) + "/.local/share");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::string list = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    std::istringstream parts(list);
    for (std::string part; std::getline(parts, part, ':');)
        if (IsAbsolute(part.c_str())) directories.push_back(part);
    return ApplicationDirectories(std::move(directories));
}

std::string ApplicationDirectories::Find(std::string_view id) const {
    // Subfolders are spelled with dashes, so an id with a slash matches nothing.
    if (id.empty() || id.find('/') != std::string_view::npos) return {};
    for (const std::string& directory : m_directories)
        if (std::string found = FindIn(directory + "/applications", id); !found.empty()) return found;
    return {};
}

std::optional<ApplicationDirectories::Found> ApplicationDirectories::Load(std::string_view id) const {
    std::string path = Find(id);
    if (path.empty()) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The iterators read the buffer directly and leave the stream's flags alone, so this catches a
    // file that did not open, such as one removed since Find.
    if (!file && !file.eof()) return std::nullopt;
    std::optional<DesktopEntry> entry = DesktopEntry::Parse(text);
    if (!entry) return std::nullopt;
    return Found{std::move(path), std::move(*entry)};
}

}  // namespace orvane
