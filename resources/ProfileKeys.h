// The names under which the program keeps its own settings in the profile.
#pragma once

#include <string_view>

namespace orvane {

inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kAutoInsertTagsKey = "AutoInsertTags";
inline constexpr std::string_view kWindowPositionKey = "WindowPosition";

}  // namespace orvane
