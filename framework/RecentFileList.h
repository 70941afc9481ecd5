// The recently used files shown in the File menus, newest first, kept in the profile.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class Profile;

// A plain list of paths; the application object owns the one the File menus show.
class RecentFileList {
public:
    // size entries at most, stored in section as entryPrefix1 ... entryPrefixN.
    explicit RecentFileList(std::size_t size = 4, std::string section = "Recent File List",
                            std::string entryPrefix = "File");

    const std::vector<std::string>& Entries() const { return m_entries; }
    std::size_t Size() const { return m_size; }

    // Puts path first; an entry for the same path moves up instead of appearing twice, and the
    // oldest falls off when the list is full.
    void Add(std::string path);
    void Remove(std::size_t index);

    void ReadList(const Profile& profile);
    // Writes every entry, and removes the keys of the places that are empty.
    void WriteList(Profile& profile) const;

    // The menu caption of entry index: "&N " and the path, shortened to about maxLength characters
    // with "..." in place of middle directories, a leading home directory written "~", and each
    // "&" doubled so that it shows as itself.
    std::string MenuCaption(std::size_t index, std::string_view homeDir, std::size_t maxLength = 60) const;

private:
    std::size_t m_size;
    std::string m_section;
    std::string m_entryPrefix;
    std::vector<std::string> m_entries;
};

}  // namespace orvane
