// Go to Line over a text model: the caret's line, and the caret to the start of a line.
#pragma once

#include <cstddef>

class TextModel;

namespace orvane {

// Lines as the edit control counts them (see TextModel::LineCount), numbered from 1 as the user
// gives them: 1 to text.LineCount().
std::size_t CaretLineNumber(const TextModel& text);

// The caret to the start of line `number` (0 counts as 1, a number beyond the last line as the
// last), with nothing selected and the text unmodified. A line off the screen goes to its top.
void GoToLineNumber(TextModel& text, std::size_t number);

}  // namespace orvane
