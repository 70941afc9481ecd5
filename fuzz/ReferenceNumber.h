// The fuzz targets' own reading of a number text, to hold the program's reading against: the text
// without its blanks, one leading '+' allowed, read by std::from_chars to its very end.
#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

#include "framework/NumberText.h"

namespace orvane::fuzz {

inline NumberTextResult ReadWithFromChars(std::string_view text, long min, long max) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a '-' of its own; after a '+' there must be a digit.
        if (text.empty() || text.front() == '-') return {NumberTextError::NotANumber, 0};
    }
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::invalid_argument || stop != end) return {NumberTextError::NotANumber, 0};
    if (error == std::errc::result_out_of_range) return {NumberTextError::OutOfRange, 0};
    if (value < min || value > max) return {NumberTextError::OutOfRange, value};
    return {NumberTextError::None, value};
}

}  // namespace orvane::fuzz
