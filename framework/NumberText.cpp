// Reading the text of a number edit.
#include "framework/NumberText.h"

namespace orvane {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

NumberTextResult ReadNumberText(std::string_view text, long min, long max) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t digitsStart = i;
    // Saturate well above any 16-bit range so that a long run of digits stays out of range.
    constexpr long kCeiling = 1L << 40;
    long magnitude = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        if (magnitude < kCeiling) magnitude = magnitude * 10 + (text[i] - '0');
        ++i;
    }
    if (i == digitsStart) return {NumberTextError::NotANumber, 0};
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i != text.size()) return {NumberTextError::NotANumber, 0};
    const long value = negative ? -magnitude : magnitude;
    if (value < min || value > max) return {NumberTextError::OutOfRange, value};
    return {NumberTextError::None, value};
}

}  // namespace orvane
