// A profile held in memory, with the same reading and writing rules as the profile file.
#include "framework/MemoryProfile.h"

#include <utility>

#include "framework/ProfileText.h"

namespace orvane {

// Keeps the whole profile as one string: reads search it, and each write builds a complete new
// text that replaces the old one only on success.
MemoryProfile::MemoryProfile(std::string text) : m_text(std::move(text)) {}

std::string MemoryProfile::GetString(std::string_view section, std::string_view key,
                                     std::string_view fallback, std::size_t maxLength) const {
    // A stored empty value comes back empty; the fallback stands in only when no value is found.
    return BoundedProfileString(FindProfileValue(m_text, section, key), fallback, maxLength);
}

bool MemoryProfile::WriteString(std::string_view section, std::string_view key,
                                std::optional<std::string_view> value) {
    std::optional<std::string> text = SetProfileValue(m_text, section, key, value);
    if (!text) return false;
    m_text = std::move(*text);
    return true;
}

bool MemoryProfile::ReplaceSection(std::string_view section, std::span<const ProfileEntry> entries) {
    std::optional<std::string> text = ReplaceProfileSection(m_text, section, entries);
    // One unwritable entry refuses them all: earlier entries changed only the new text, so m_text
    // keeps its old keys.
    if (!text) return false;
    m_text = std::move(*text);
    return true;
}

}  // namespace orvane
