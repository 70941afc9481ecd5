// The caret's line and column as the status bar shows them, found over a text model at a cost
// that does not grow with the document.
#pragma once

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "framework/TextEncoding.h"

class TextModel;

namespace orvane {

// Both counted from 1.
struct CaretPlace {
    std::size_t line = 1;
    std::size_t column = 1;
    friend bool operator==(const CaretPlace&, const CaretPlace&) = default;
};

// Where a walk over whole characters stopped, and the column there (from 0).
struct ColumnWalk {
    std::size_t position;
    std::size_t column;
};

// Walks text from `from`, at column `column` (from 0), over whole characters (as the edit control
// steps over them, see NextCharacter) until the first character boundary at or after `limit`:
// each character is one column, a tab goes to the next multiple of tabWidth. `from` is a
// character boundary; the walk never goes beyond the end of text.
ColumnWalk WalkColumns(std::string_view text, std::size_t from, std::size_t limit, std::size_t column,
                       int tabWidth, TextEncoding encoding);

// The caret's place in one text model. The line comes from the model; the column is counted
// from the start of the caret's line, and marks left every kMarkSpacing bytes along that line
// (each a character boundary with its column) let a later count start from the last mark before
// the caret, so that even on a line of megabytes one count walks at most about kMarkSpacing
// bytes plus the distance the caret moved. An edit keeps the marks before it: the caller tells
// of every change of the text (TextChanged). Does not own the model, which outlives it.
class CaretPositionTracker {
public:
    static constexpr std::size_t kMarkSpacing = 64 * 1024;

    explicit CaretPositionTracker(const TextModel& text) : m_text(text) {}

    // Tabs go to the next multiple of this (held to 1 at least).
    void SetTabWidth(int width);
    int TabWidth() const { return m_tabWidth; }
    // The bytes from `position` on were inserted, deleted or replaced.
    void TextChanged(std::size_t position);

    CaretPlace Current();

private:
    static constexpr std::size_t kNoLine = std::numeric_limits<std::size_t>::max();

    const TextModel& m_text;
    int m_tabWidth = 8;
    TextEncoding m_encoding = TextEncoding::Utf8;
    std::size_t m_lineStart = kNoLine;  // the line the marks lie on
    std::vector<ColumnWalk> m_marks;    // ascending; the first is where the line's columns start
};

}  // namespace orvane
