// Characters and lines in a text of bytes, counted as the edit control counts them.
#pragma once

#include <cstddef>
#include <string_view>

#include "framework/TextEncoding.h"

namespace orvane {

// Characters: in UTF-8 a well-formed character (see Utf8CharacterAt) is one, every other byte is
// one on its own; in 8-bit text every byte is one. Positions beyond the end count as the end.
std::size_t NextCharacter(std::string_view text, std::size_t pos, TextEncoding encoding);
std::size_t PreviousCharacter(std::string_view text, std::size_t pos, TextEncoding encoding);
// A position inside a character moved to its end (forwards) or its start (backwards); with
// `crlf`, also one between the CR and the LF of a pair.
std::size_t OutsideCharacter(std::string_view text, std::size_t pos, bool forwards, bool crlf,
                             TextEncoding encoding);
// The caret's steps: one character, a CRLF pair being one. From beyond the end: the end.
std::size_t CaretStepAfter(std::string_view text, std::size_t pos, TextEncoding encoding);
std::size_t CaretStepBefore(std::string_view text, std::size_t pos, TextEncoding encoding);

// An ASCII letter or digit, whatever the locale says of other bytes.
inline bool IsAsciiAlnum(unsigned char b) {
    return (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

// Lines: LF, CRLF and CR each end one; the break belongs to the line it ends. Lines from 0.
std::size_t CountLines(std::string_view text);
std::size_t LineOfPosition(std::string_view text, std::size_t pos);
std::size_t StartOfLine(std::string_view text, std::size_t line);  // beyond the last: the end
// The start of the line that holds pos, and where that line's text ends (before its break).
std::size_t LineStartAt(std::string_view text, std::size_t pos);
std::size_t LineEndAt(std::string_view text, std::size_t pos);

}  // namespace orvane
