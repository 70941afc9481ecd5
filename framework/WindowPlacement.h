// A top-level window's placement as the profile stores it: state, restore behaviour, positions and
// the rectangle of the normal (restored) state, in ten numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// Show commands: how a window is shown, with the numbers the stored placement uses.
inline constexpr std::uint16_t SW_SHOWNORMAL = 1;
inline constexpr std::uint16_t SW_SHOWMINIMIZED = 2;
inline constexpr std::uint16_t SW_SHOWMAXIMIZED = 3;

// The flag that makes a minimized window come back maximized when it is restored.
inline constexpr std::uint16_t WPF_RESTORETOMAXIMIZED = 2;

// The record's size in bytes: its length field and the ten stored fields, two bytes each.
inline constexpr std::uint16_t kPlacementLength = 22;

// The longest stored text: two 5-digit unsigned and eight 6-character signed numbers, nine commas.
inline constexpr std::size_t kPlacementTextMax = 67;

struct WindowPlacement {
    std::uint16_t length = kPlacementLength;  // never stored
    std::uint16_t flags = 0;
    std::uint16_t showCmd = SW_SHOWNORMAL;
    std::int16_t minX = -1, minY = -1;                      // the minimized window's position
    std::int16_t maxX = -1, maxY = -1;                      // the maximized window's position
    std::int16_t left = 0, top = 0, right = 0, bottom = 0;  // normal state; right and bottom exclusive

    bool operator==(const WindowPlacement&) const = default;
};

// Reads the stored text as scanf reads "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d": white space before each
// number is skipped, a sign is allowed, a number ends at the first character that cannot continue
// it, each comma must follow at once, and text after the tenth number is ignored. Numbers are kept
// modulo 2^16, as they are stored in 16 bits. Nothing when fewer than ten numbers are converted.
std::optional<WindowPlacement> ParseWindowPlacement(std::string_view text);

// The ten fields in the stored format: "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d".
std::string FormatWindowPlacement(const WindowPlacement& placement);

// The state a show command gives a window. Minimize commands of every kind give Minimized, the
// maximize command Maximized; any other number (hide included: a window that starts hidden could
// never be reached) gives Normal.
enum class WindowShowState { Normal, Minimized, Maximized };
WindowShowState ShowStateOf(std::uint16_t showCmd);

// The show command a window starts with: the stored one, unless the program was told to start in
// another state than normal.
inline std::uint16_t StartShowCommand(std::uint16_t stored, std::uint16_t startUp) {
    return startUp == SW_SHOWNORMAL ? stored : startUp;
}

}  // namespace orvane
