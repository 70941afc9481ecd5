// The names under which the program keeps its own settings in the profile.
#pragma once

#include <string_view>

namespace orvane {

inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kAutoInsertTagsKey = "AutoInsertTags";
inline constexpr std::string_view kWindowPositionKey = "WindowPosition";

// The documents open when the program last ended, numbered from 1 in window order: each one's file,
// caret position and first line on the screen, and the number of the one that was active.
inline constexpr std::string_view kLastSessionSection = "Last Session";
inline constexpr std::string_view kSessionFileKey = "File";
inline constexpr std::string_view kSessionCaretKey = "Caret";
inline constexpr std::string_view kSessionTopKey = "Top";
inline constexpr std::string_view kSessionActiveKey = "Active";

}  // namespace orvane
