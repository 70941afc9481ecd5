// Integer settings on top of the text settings every profile holds.
#include "framework/Profile.h"

#include <climits>
#include <limits>
#include <string>

namespace orvane {
namespace {

// No stored value can hold a line break, so this fallback can only come back for a missing key.
constexpr std::string_view kMissing = "\n";

}  // namespace

int Profile::GetInt(std::string_view section, std::string_view key, int fallback) const {
    // The whole value is read: a long run of leading zeros must not hide the digits after it.
    const std::string text = GetString(section, key, kMissing, std::numeric_limits<std::size_t>::max());
    if (text == kMissing) return fallback;
    return ParseProfileInt(text);
}

bool Profile::WriteInt(std::string_view section, std::string_view key, int value) {
    return WriteString(section, key, std::to_string(value));
}

int ParseProfileInt(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (negative) ++at;
    // The most an int can hold on this side of zero; -INT_MIN is one more than INT_MAX.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        magnitude = magnitude * 10 + (text[at] - '0');
        // Held at the limit rather than wrapped: a huge "on" value must never read as 0.
        if (magnitude > limit) return negative ? -INT_MAX : INT_MAX;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace orvane
