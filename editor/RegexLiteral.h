// The bytes every match of one of the edit control's regular expressions contains.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The longest run of literal bytes that every match of the expression (the edit control's own
// syntax, with ( ) for groups; see LineRegex.h) contains, one after the other: bytes outside sets
// and escapes, neither optional nor repeated, and never a CR or an LF. Without match case an ASCII letter of
// it matches either case, as it does in the expression. Empty when there is none, or the expression is one
// this does not read with certainty; then it says nothing of where matches lie. A search may look
// for the run first and try the expression only on the lines that hold it.
std::string RequiredLiteral(std::string_view pattern);

}  // namespace orvane
