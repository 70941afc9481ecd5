// Reading the text of a number edit.
#include "framework/NumberText.h"

#include <climits>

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
    // The magnitude is exact up to what a long can hold on this side of zero; a number beyond that
    // lies outside every range a long can give, however many digits it has.
    const unsigned long limit =
        negative ? 0UL - static_cast<unsigned long>(LONG_MIN) : static_cast<unsigned long>(LONG_MAX);
    unsigned long magnitude = 0;
    bool beyondLong = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        const auto digit = static_cast<unsigned long>(text[i] - '0');
        if (magnitude > (limit - digit) / 10)
            beyondLong = true;
        else if (!beyondLong)
            magnitude = magnitude * 10 + digit;
        ++i;
    }
    if (i == digitsStart) return {NumberTextError::NotANumber, 0};
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i != text.size()) return {NumberTextError::NotANumber, 0};
    if (beyondLong) return {NumberTextError::OutOfRange, negative ? LONG_MIN : LONG_MAX};
    // Modular conversion: 0 - 2^63 is LONG_MIN itself.
    const long value = negative ? static_cast<long>(0UL - magnitude) : static_cast<long>(magnitude);
    if (value < min || value > max) return {NumberTextError::OutOfRange, value};
    return {NumberTextError::None, value};
}

}  // namespace orvane
