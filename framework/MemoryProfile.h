// A profile held in memory, with the same reading and writing rules as the profile file.
#pragma once

#include <string>

#include "framework/Profile.h"

namespace orvane {

// Holds the text a profile file would hold; used where no file should be touched (tests).
class MemoryProfile : public Profile {
public:
    explicit MemoryProfile(std::string text = {});

    const std::string& Text() const { return m_text; }

    std::string GetString(std::string_view section, std::string_view key, std::string_view fallback,
                          std::size_t maxLength = kProfileTextMax) const override;
    bool WriteString(std::string_view section, std::string_view key,
                     std::optional<std::string_view> value) override;
    bool ReplaceSection(std::string_view section, std::span<const ProfileEntry> entries) override;

private:
    std::string m_text;
};

}  // namespace orvane
