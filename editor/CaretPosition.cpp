// The caret's line and column, counted from the last mark on its line.
#include "editor/CaretPosition.h"

#include <algorithm>

#include "editor/TextModel.h"
#include "editor/Utf8.h"

namespace orvane {

ColumnWalk WalkColumns(std::string_view text, std::size_t from, std::size_t limit, std::size_t column,
                       int tabWidth, TextEncoding encoding) {
    const std::size_t width = static_cast<std::size_t>(std::max(tabWidth, 1));
    const std::size_t end = std::min(limit, text.size());
    std::size_t pos = std::min(from, end);
    const bool utf8 = encoding == TextEncoding::Utf8;
    while (pos < end) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte == '\t') {
            column = (column / width + 1) * width;
            ++pos;
            continue;
        }
        ++column;
        // A byte that starts no well-formed character is a character of its own.
        const std::size_t length = utf8 && byte >= 0x80 ? Utf8CharacterAt(text, pos) : 1;
        pos += length > 0 ? length : 1;
    }
    return {pos, column};
}

void CaretPositionTracker::SetTabWidth(int width) {
    width = std::max(width, 1);
    if (width == m_tabWidth) return;
    m_tabWidth = width;
    m_lineStart = kNoLine;
}

void CaretPositionTracker::TextChanged(std::size_t position) {
    if (m_lineStart == kNoLine) return;
    // A change can join a UTF-8 character that ends up to three bytes before it with the bytes it
    // brings: a mark that close to it may no longer lie between two characters.
    constexpr std::size_t kLongestTail = 3;
    while (!m_marks.empty() && m_marks.back().position + kLongestTail >= position) m_marks.pop_back();
    if (m_marks.empty()) m_lineStart = kNoLine;
}

CaretPlace CaretPositionTracker::Current() {
    const std::size_t caret = m_text.CaretPosition();
    const std::size_t line = m_text.LineFromPosition(caret);
    const std::size_t lineStart = m_text.PositionFromLine(line);
    const TextEncoding encoding = m_text.Encoding();
    if (lineStart != m_lineStart || encoding != m_encoding) {
        m_lineStart = lineStart;
        m_encoding = encoding;
        m_marks.clear();
        // The byte-order mark in front of a UTF-8 text is no column of the first line.
        m_marks.push_back({lineStart == 0 ? m_text.LowestPosition() : lineStart, 0});
    }
    if (caret < m_marks.front().position) return {line + 1, 1};
    auto mark = std::upper_bound(m_marks.begin(), m_marks.end(), caret,
                                 [](std::size_t pos, const ColumnWalk& m) { return pos < m.position; });
    ColumnWalk walk = *std::prev(mark);
    const bool last = mark == m_marks.end();
    // The bytes of the line up to the caret, from the mark on; positions in it are from lineStart.
    const std::size_t base = walk.position;
    const std::string_view bytes = m_text.RangeView(base, caret);
    walk.position = 0;
    while (walk.position < bytes.size()) {
        const std::size_t limit = last ? std::min(walk.position + kMarkSpacing, bytes.size()) : bytes.size();
        walk = WalkColumns(bytes, walk.position, limit, walk.column, m_tabWidth, encoding);
        if (last && walk.position < bytes.size()) m_marks.push_back({base + walk.position, walk.column});
    }
    return {line + 1, walk.column + 1};
}

}  // namespace orvane
