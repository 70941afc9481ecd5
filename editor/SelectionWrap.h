// Whether an inserted text is an element's start tag and end tag with nothing but a line break pair
// between them, and where a selected text goes inside it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace orvane {

// The position in `text` where a wrapped selection goes, when the text is a start tag immediately
// followed by the end tag of the same element ("<B></B>", "<A HREF=\"x\"></A>"), or by an empty line
// and then that end tag ("<CENTER>\r\n\r\n</CENTER>", also with "\n" breaks): between the tags, or on
// the empty line, so that the selected text keeps the element's shape around it. Nothing for any
// other text: a lone tag, a comment, a tag and a line break, two different elements.
std::optional<std::size_t> WrapPoint(std::string_view text);

}  // namespace orvane
