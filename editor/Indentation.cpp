// The leading blanks of a line, and those Enter repeats.
#include "editor/Indentation.h"

#include "editor/TextModel.h"

namespace orvane {

std::string_view LeadingBlanks(std::string_view line) {
    const std::size_t end = line.find_first_not_of(" \t");
    return line.substr(0, end == std::string_view::npos ? line.size() : end);
}

std::string_view IndentationToRepeat(const TextModel& text, std::size_t caret) {
    const std::size_t line = text.LineFromPosition(caret);
    if (line == 0) return {};
    const std::size_t start = text.PositionFromLine(line - 1);
    // The line ends with its break, which holds no blank: LeadingBlanks stops there.
    return LeadingBlanks(text.RangeView(start, text.PositionFromLine(line)));
}

}  // namespace orvane
