// The program's profile file on disk.
#include "framework/ProfileFile.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "framework/FileStore.h"
#include "framework/ProfileText.h"
#include "framework/StringSink.h"

namespace orvane {
namespace {

// The file's text; a missing file is an empty text.
FileError ReadText(FileStore& files, const std::string& path, std::string& text) {
    StringSink sink;
    const FileError error = files.Read(path, sink);
    text = error == FileError::None ? std::move(sink.text) : std::string();
    return error == FileError::NotFound ? FileError::None : error;
}

}  // namespace

ProfileFile::ProfileFile(FileStore& files, std::string path) : m_files(files), m_path(std::move(path)) {}

std::string ProfileFile::GetString(std::string_view section, std::string_view key, std::string_view fallback,
                                   std::size_t maxLength) const {
    // Any file that cannot be read reads as an empty one: every setting has its default.
    std::string text;
    (void)ReadText(m_files, m_path, text);
    return BoundedProfileString(FindProfileValue(text, section, key), fallback, maxLength);
}

bool ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::optional<std::string_view> value) {
    return Change([&](std::string_view text) { return SetProfileValue(text, section, key, value); });
}

bool ProfileFile::ReplaceSection(std::string_view section, std::span<const ProfileEntry> entries) {
    return Change([&](std::string_view text) { return ReplaceProfileSection(text, section, entries); });
}

bool ProfileFile::Change(const std::function<std::optional<std::string>(std::string_view)>& change) {
    // A file that exists but cannot be read is left alone: writing the one setting into an empty
    // text would throw away every other line the user keeps in it.
    std::string text;
    if (ReadText(m_files, m_path, text) != FileError::None) return false;
    const std::optional<std::string> changed = change(text);
    if (!changed) return false;
    if (*changed == text) return true;

    // A failure here shows in the write's own result.
    std::error_code ignored;
    const std::filesystem::path directory = std::filesystem::path(m_path).parent_path();
    if (!directory.empty()) std::filesystem::create_directories(directory, ignored);
    return m_files.Write(m_path, *changed) == FileError::None;
}

}  // namespace orvane
