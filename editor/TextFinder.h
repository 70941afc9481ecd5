// The edit control's search over bytes held in memory: plain text and regular expressions.
#pragma once

#include <string_view>

#include "editor/TextModel.h"
#include "framework/TextEncoding.h"

namespace orvane {

// One search of `text` as RangeSearch says, the way the edit control searches its own text:
// - Plain text is looked for at each character start (see NextCharacter), byte for byte; without
//   match case ASCII letters match either case and every other byte only itself, and in UTF-8 the
//   match then ends on a character boundary. A whole word starts where the character before it is
//   of another class than its first, and ends likewise; the classes are line breaks, blanks and
//   control characters, word characters (ASCII letters, digits, "_", and every character beyond
//   ASCII) and the other ASCII characters, punctuation.
// - A regular expression (LineRegex) is matched within each line of the range in turn, without
//   the line's break; ^ matches only where a line starts, $ only where one ends. A match that
//   ends inside a UTF-8 character is widened to its end.
RangeMatch FindInText(std::string_view text, TextEncoding encoding, const RangeSearch& search);

// Where a whole word may start and end, by the classes above: a word or punctuation character on
// the inner side, one of another class (or the end of the text) on the outer.
bool IsWordStartAt(std::string_view text, std::size_t pos);
bool IsWordEndAt(std::string_view text, std::size_t pos);

}  // namespace orvane
