// The indentation Enter repeats: the leading blanks of the line it was pressed on.
#pragma once

#include <cstddef>
#include <string_view>

class TextModel;

namespace orvane {

// The spaces and tabs a line starts with.
std::string_view LeadingBlanks(std::string_view line);

// Just after a line break went in before `caret` (the caret at the start of the line it began),
// the leading blanks of the line before, which ends where the caret stood: empty on the first line.
// The bytes are the model's, valid until the text next changes.
std::string_view IndentationToRepeat(const TextModel& text, std::size_t caret);

}  // namespace orvane
