// Counting the line breaks of a text, and the breaks a document's inserted texts take.
#include "editor/LineEndings.h"

#include <algorithm>

namespace orvane {

void LineEndingScanner::Feed(std::string_view piece) {
    if (piece.empty()) return;
    std::size_t pos = 0;
    if (m_pendingCr) {
        m_pendingCr = false;
        if (piece.front() == '\n') {
            ++m_crlf;
            pos = 1;
        } else {
            ++m_cr;
        }
    }
    while ((pos = piece.find_first_of("\r\n", pos)) != std::string_view::npos) {
        if (piece[pos] == '\n') {
            ++m_lf;
            ++pos;
        } else if (pos + 1 == piece.size()) {
            m_pendingCr = true;
            return;
        } else if (piece[pos + 1] == '\n') {
            ++m_crlf;
            pos += 2;
        } else {
            ++m_cr;
            ++pos;
        }
    }
}

LineEndings LineEndingScanner::Kind() const {
    const std::size_t cr = m_cr + (m_pendingCr ? 1 : 0);
    if (m_lf > 0 && m_crlf == 0 && cr == 0) return LineEndings::Lf;
    if (m_lf == 0 && cr == 0) return LineEndings::Crlf;
    return LineEndings::Mixed;
}

LineEndings LineEndingsOf(std::string_view text) {
    LineEndingScanner scanner;
    scanner.Feed(text);
    return scanner.Kind();
}

std::string WithLineEndings(std::string_view text, LineEndings kind) {
    if (kind != LineEndings::Lf) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t pair = std::min(text.find("\r\n", pos), text.size());
        out.append(text.substr(pos, pair - pos));
        if (pair == text.size()) break;
        out.push_back('\n');
        pos = pair + 2;
    }
    return out;
}

}  // namespace orvane
