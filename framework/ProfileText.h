// The text of a profile file: finding one key's value and setting or removing it, every other byte kept.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/Profile.h"

namespace orvane {

// The value of key in section of a profile file's text, or nothing when the section or key is missing.
// Lines end with "\n" or "\r\n". Only the first section of that name counts, and in it the first line
// of that key; a value wholly enclosed in double quotes loses them.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// The text with key in section set to value (or the key's line removed for nullopt); every other
// line stays byte for byte. Nothing when the key or value cannot be held in a profile line.
std::optional<std::string> SetProfileValue(std::string_view text, std::string_view section,
                                           std::string_view key, std::optional<std::string_view> value);

// The text with every key of section removed and the entries set in their order, as SetProfileValue
// sets each; the section's other lines and every other section stay byte for byte. Nothing when an
// entry cannot be held in a profile line.
std::optional<std::string> ReplaceProfileSection(std::string_view text, std::string_view section,
                                                 std::span<const ProfileEntry> entries);

// What a read of a setting gives: the value found, else the fallback, cut to at most maxLength bytes
// (as a buffer of maxLength + 1 bytes would hold it).
std::string BoundedProfileString(std::optional<std::string> value, std::string_view fallback,
                                 std::size_t maxLength);

}  // namespace orvane
