// The text of a profile file: finding one key's value and setting or removing it, every other byte kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The value of key in section of a profile file's text, or nothing when the section or key is missing.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// The text with key in section set to value (or the key's line removed for nullopt); every other
// line stays byte for byte. Nothing when the key or value cannot be held in a profile line.
std::optional<std::string> SetProfileValue(std::string_view text, std::string_view section,
                                           std::string_view key, std::optional<std::string_view> value);

}  // namespace orvane
