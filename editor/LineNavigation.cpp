// Go to Line over a text model.
#include "editor/LineNavigation.h"

#include <algorithm>

#include "editor/TextModel.h"

namespace orvane {

std::size_t CaretLineNumber(const TextModel& text) {
    return text.LineFromPosition(text.CaretPosition()) + 1;
}

void GoToLineNumber(TextModel& text, std::size_t number) {
    const std::size_t line = std::min(number > 0 ? number - 1 : 0, text.LineCount() - 1);
    const std::size_t start = text.PositionFromLine(line);
    text.SetSelection(start, start, true);
    // Not scrolled to the caret: that would aim at where the line is now, and lines above it that
    // the control has not yet wrapped (it wraps a large text in the background) would grow as they
    // wrap and push it off the screen again, while the top line stays where it is.
    if (!text.LineOnScreen(line)) text.ScrollLineToTop(line);
}

}  // namespace orvane
