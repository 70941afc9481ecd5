// The settings the program keeps between runs: sections of keyed texts, as a private profile holds them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvane {

// The longest text a setting is read into, unless the reader asks for another bound.
inline constexpr std::size_t kProfileTextMax = 255;

// One key and its value, for a section written as a whole.
struct ProfileEntry {
    std::string key;
    std::string value;
};

// Sections and keys are matched without regard to ASCII case. Reading never fails: a missing file,
// section or key gives the fallback. Writing one key keeps every other section, key and line.
class Profile {
public:
    virtual ~Profile() = default;

    // The value of key in section, or fallback when there is none; either is cut to at most maxLength
    // bytes, as a buffer of maxLength + 1 bytes would hold it.
    virtual std::string GetString(std::string_view section, std::string_view key, std::string_view fallback,
                                  std::size_t maxLength = kProfileTextMax) const = 0;
    // Sets key in section to value, or removes the key when value is nullopt (an empty text is a value).
    // False when the setting could not be stored (the file cannot be read or written, or the key or
    // value cannot be held in a profile line).
    virtual bool WriteString(std::string_view section, std::string_view key,
                             std::optional<std::string_view> value) = 0;
    // Replaces every key of section with the entries, in one write: reading the section afterwards
    // gives exactly these keys. False, with nothing changed, when it could not be stored.
    virtual bool ReplaceSection(std::string_view section, std::span<const ProfileEntry> entries) = 0;

    // An integer setting: fallback when the key is missing, else the value read as ParseProfileInt reads it.
    int GetInt(std::string_view section, std::string_view key, int fallback) const;
    // Writes value in decimal ("%d").
    bool WriteInt(std::string_view section, std::string_view key, int value);
};

// Reads an integer as a private profile does: blanks skipped, an optional '-', then the leading decimal
// digits; no digits give 0. A number outside an int's range is held at INT_MAX (or -INT_MAX), so that
// it still counts as non-zero; every int written in decimal reads back as itself.
int ParseProfileInt(std::string_view text);

}  // namespace orvane
