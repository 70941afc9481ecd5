// Counting the line breaks of a text, and the breaks a document's inserted texts take.
#include "editor/LineEndings.h"

#include <algorithm>
#include <cstring>

namespace orvane {

// Two passes of memchr, one for "\n" and one for "\r": a search for either byte at once goes
// byte by byte, which costs a third of a second over 100 MB.
void LineEndingScanner::Feed(std::string_view piece) {
    if (piece.empty()) return;
    const char* const begin = piece.data();
    const char* const end = begin + piece.size();
    const char* from = begin;
    if (m_pendingCr) {
        m_pendingCr = false;
        if (*begin == '\n') {
            ++m_crlf;
            from = begin + 1;
        } else {
            ++m_cr;
        }
    }
    for (const char* lf = from; (lf = static_cast<const char*>(std::memchr(lf, '\n', end - lf))); ++lf) {
        if (lf > from && lf[-1] == '\r')
            ++m_crlf;
        else
            ++m_lf;
    }
    for (const char* cr = from; (cr = static_cast<const char*>(std::memchr(cr, '\r', end - cr))); ++cr) {
        if (cr + 1 == end)
            m_pendingCr = true;
        else if (cr[1] != '\n')
            ++m_cr;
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
