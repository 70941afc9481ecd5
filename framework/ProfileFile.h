// The program's profile file on disk.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/Profile.h"

namespace orvane {

class FileStore;

// Reads the file afresh for each setting and writes each setting at once, through the file store, so
// a failed or interrupted write leaves the old file whole. A missing or unreadable file reads as
// defaults; a file that exists but cannot be read is never written over. Does not own the file
// store, which outlives it.
class ProfileFile : public Profile {
public:
    ProfileFile(FileStore& files, std::string path);

    const std::string& Path() const { return m_path; }

    std::string GetString(std::string_view section, std::string_view key, std::string_view fallback,
                          std::size_t maxLength = kProfileTextMax) const override;
    bool WriteString(std::string_view section, std::string_view key,
                     std::optional<std::string_view> value) override;
    bool ReplaceSection(std::string_view section, std::span<const ProfileEntry> entries) override;

private:
    // Reads the text, gives it to change, and writes what comes back when it differs.
    bool Change(const std::function<std::optional<std::string>(std::string_view)>& change);

    FileStore& m_files;
    std::string m_path;
};

}  // namespace orvane
