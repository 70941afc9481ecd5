// What a search looks for, in the bytes of a document: the rules that do not depend on widgets.
#pragma once

#include <optional>
#include <string_view>

#include "framework/TextEncoding.h"

class TextModel;

namespace orvane {

// The selected bytes as a text to look for, read in place: only when something is selected, on
// one line (no CR or LF in it), and it is text in the model's encoding (well-formed UTF-8; any
// bytes in 8-bit text). Bytes that are no text would come back from the search box as other bytes,
// and the search would look for something else.
std::optional<std::string_view> SelectedSearchBytes(const TextModel& text);

// Whether the encoding holds every character (code point) of a text typed to look for. A text with
// one it cannot hold is in no document of that encoding, and the '?' that would stand for the
// character must not be looked for instead.
bool EncodingHolds(TextEncoding encoding, std::u32string_view characters);

}  // namespace orvane
