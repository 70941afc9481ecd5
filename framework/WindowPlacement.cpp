// The stored text of a window placement.
#include "framework/WindowPlacement.h"

#include <cstdio>

namespace orvane {

namespace {

bool IsScanfSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One "%u" or "%d" conversion at text[at]: skips white space, takes a sign and the digits that
// follow. False, with nothing taken, when no digit follows.
bool ScanNumber(std::string_view text, std::size_t& at, std::uint16_t& value) {
    std::size_t i = at;
    while (i < text.size() && IsScanfSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t digits = i;
    std::uint16_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        v = static_cast<std::uint16_t>(v * 10u + static_cast<unsigned>(text[i] - '0'));
    if (i == digits) return false;
    value = negative ? static_cast<std::uint16_t>(0u - v) : v;
    at = i;
    return true;
}

}  // namespace

std::optional<WindowPlacement> ParseWindowPlacement(std::string_view text) {
    std::uint16_t fields[10];
    std::size_t at = 0;
    for (int n = 0; n < 10; ++n) {
        if (n > 0) {
            if (at >= text.size() || text[at] != ',') return std::nullopt;
            ++at;
        }
        if (!ScanNumber(text, at, fields[n])) return std::nullopt;
    }
    auto s = [&](int n) { return static_cast<std::int16_t>(fields[n]); };
    WindowPlacement placement;
    placement.length = kPlacementLength;
    placement.flags = fields[0];
    placement.showCmd = fields[1];
    placement.minX = s(2);
    placement.minY = s(3);
    placement.maxX = s(4);
    placement.maxY = s(5);
    placement.left = s(6);
    placement.top = s(7);
    placement.right = s(8);
    placement.bottom = s(9);
    return placement;
}

std::string FormatWindowPlacement(const WindowPlacement& p) {
    char text[kPlacementTextMax + 1];
    const int n =
        std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", unsigned{p.flags},
                      unsigned{p.showCmd}, p.minX, p.minY, p.maxX, p.maxY, p.left, p.top, p.right, p.bottom);
    return std::string(text, static_cast<std::size_t>(n));
}

WindowShowState ShowStateOf(std::uint16_t showCmd) {
    switch (showCmd) {
        case 2:  // shown minimized
        case 6:  // minimized, the next window activated
        case 7:  // shown minimized, not activated
            return WindowShowState::Minimized;
        case 3:
            return WindowShowState::Maximized;
        default:
            return WindowShowState::Normal;
    }
}

}  // namespace orvane
