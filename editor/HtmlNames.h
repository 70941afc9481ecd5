// The byte classes and case rules HTML reads names with: ASCII only, whatever the locale says.
#pragma once

#include <algorithm>
#include <string_view>

namespace orvane {

inline char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
inline char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
inline bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// HTML's white space: space, tab, line feed, form feed, carriage return.
inline bool IsHtmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

inline bool StartsWithInAnyCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}
inline bool SameNameInAnyCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && StartsWithInAnyCase(a, b);
}

}  // namespace orvane
