// The recent-file list: order, limits, profile entries and menu captions.
#include "framework/RecentFileList.h"

#include <algorithm>

#include "framework/Profile.h"

namespace orvane {
namespace {

// Paths are longer than ordinary settings.
constexpr std::size_t kPathMax = 4096;

std::string DoubleAmpersands(std::string_view text) {
    std::string out;
    for (char c : text) {
        out.push_back(c);
        if (c == '&') out.push_back('&');
    }
    return out;
}

// The path with "..." in place of as many middle directories as it takes to fit maxLength; the
// first directory and the file name are always kept whole, since they say the most about a file.
std::string Shorten(std::string_view path, std::size_t maxLength) {
    if (path.size() <= maxLength) return std::string(path);
    const std::size_t lastSlash = path.rfind('/');
    if (lastSlash == std::string_view::npos) return std::string(path);
    const std::string_view name = path.substr(lastSlash + 1);
    // The head is the root or "~" and the first directory under it: "/home", "~/www", "docs".
    std::size_t headEnd = path.find('/', path[0] == '/' ? 1 : 0);
    if (path[0] == '~' && headEnd == 1) headEnd = path.find('/', 2);
    if (headEnd == std::string_view::npos || headEnd >= lastSlash) return std::string(path);
    const std::string_view head = path.substr(0, headEnd);

    // Directories from the end for as long as they fit.
    std::size_t tailStart = lastSlash;
    for (;;) {
        const std::size_t previous = path.rfind('/', tailStart - 1);
        if (previous == std::string_view::npos || previous <= headEnd) break;
        const std::size_t length = head.size() + 4 + (lastSlash - previous) + 1 + name.size();
        if (length > maxLength) break;
        tailStart = previous;
    }
    std::string shortened = std::string(head) + "/...";
    shortened.append(path.substr(tailStart));
    if (shortened.size() > maxLength) shortened = ".../" + std::string(name);
    return shortened;
}

}  // namespace

RecentFileList::RecentFileList(std::size_t size, std::string section, std::string entryPrefix)
    : m_size(size), m_section(std::move(section)), m_entryPrefix(std::move(entryPrefix)) {}

void RecentFileList::Add(std::string path) {
    if (path.empty() || m_size == 0) return;
    m_entries.erase(std::remove(m_entries.begin(), m_entries.end(), path), m_entries.end());
    m_entries.insert(m_entries.begin(), std::move(path));
    if (m_entries.size() > m_size) m_entries.resize(m_size);
}

void RecentFileList::Remove(std::size_t index) {
    if (index < m_entries.size()) m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
}

void RecentFileList::ReadList(const Profile& profile) {
    m_entries.clear();
    for (std::size_t i = 1; i <= m_size; ++i) {
        std::string path = profile.GetString(m_section, m_entryPrefix + std::to_string(i), "", kPathMax);
        // Places left empty by hand close up, and a path listed twice shows once.
        if (!path.empty() && std::find(m_entries.begin(), m_entries.end(), path) == m_entries.end())
            m_entries.push_back(std::move(path));
    }
}

void RecentFileList::WriteList(Profile& profile) const {
    for (std::size_t i = 1; i <= m_size; ++i) {
        const std::string key = m_entryPrefix + std::to_string(i);
        if (i <= m_entries.size())
            profile.WriteString(m_section, key, std::string_view(m_entries[i - 1]));
        else
            profile.WriteString(m_section, key, std::nullopt);
    }
}

std::string RecentFileList::MenuCaption(std::size_t index, std::string_view homeDir,
                                        std::size_t maxLength) const {
    if (index >= m_entries.size()) return {};
    std::string_view path = m_entries[index];
    std::string display;
    while (!homeDir.empty() && homeDir.size() > 1 && homeDir.back() == '/') homeDir.remove_suffix(1);
    if (!homeDir.empty() && homeDir != "/" && path.size() > homeDir.size() &&
        path.substr(0, homeDir.size()) == homeDir && path[homeDir.size()] == '/')
        display = "~" + std::string(path.substr(homeDir.size()));
    else
        display = std::string(path);
    return "&" + std::to_string(index + 1) + " " + DoubleAmpersands(Shorten(display, maxLength));
}

}  // namespace orvane
