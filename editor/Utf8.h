// Whether bytes are well-formed UTF-8, checked in one go or piece by piece as a file streams in,
// and the byte-order mark a UTF-8 text may start with.
#pragma once

#include <cstddef>
#include <string_view>

#include "framework/TextEncoding.h"

namespace orvane {

// Follows the bytes of one text through any number of pieces; a character may be split across
// pieces. Well-formed means the shortest form of a scalar value: no overlong forms, no surrogates
// (U+D800..U+DFFF), nothing above U+10FFFF, no stray continuation bytes, no sequence cut short.
// NUL and the other control characters are well-formed.
class Utf8Validator {
public:
    void Feed(std::string_view piece);
    // Every byte so far fits, though the last character may still be waiting for its other bytes.
    bool ValidSoFar() const { return !m_invalid; }
    // Every byte fed makes well-formed UTF-8 and no character is left open at the end.
    bool IsValid() const { return !m_invalid && m_need == 0; }

private:
    int m_need = 0;              // continuation bytes the open character still needs
    unsigned char m_low = 0x80;  // the range the next continuation byte must lie in
    unsigned char m_high = 0xBF;
    bool m_invalid = false;
};

// The whole text is well-formed UTF-8 (plain ASCII and the empty text are).
bool IsValidUtf8(std::string_view bytes);

// The length of the character that starts at `pos`, as the edit control steps over characters: 1
// for ASCII, 2 to 4 for a well-formed character that is not a noncharacter (U+FDD0..U+FDEF, or a
// value ending in FFFE or FFFF), and 0 where no such character starts (a stray or cut-short byte,
// or the end of the text). The control shows and steps over each byte of those on its own.
std::size_t Utf8CharacterAt(std::string_view text, std::size_t pos);

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The length of the byte-order mark that a text shown as UTF-8 starts with (given at least its
// first three bytes), else 0. Text in 8-bit encoding has no mark: those bytes are three characters.
std::size_t LeadingMarkLength(std::string_view start, TextEncoding encoding);

}  // namespace orvane
