// The tag scanner: HTML's tokenizer states reduced to what finds tags and passes over the rest.
#include "editor/HtmlTagScanner.h"

#include <cstring>

namespace orvane {
namespace {

// Walks the piece from one "<" to the next and lets the byte after it decide what begins there.
// Next hands tags to ReadTag and skips comments, declarations and a stray "<" itself; both go
// through PassOver, where npos means the construct does not close within the piece. Offsets count
// from the piece until ReadTag adds m_base. Open elements are not tracked, so the caller has to
// call SkipRawText right after a raw-text start tag, and SetForeignContent before Next can meet a
// CDATA section.
constexpr std::size_t npos = std::string_view::npos;

bool EndsName(char c) {
    return IsHtmlSpace(c) || c == '/' || c == '>';
}

// The size check keeps the length given to memchr from wrapping when `from` lies past the end.
std::size_t FindByte(std::string_view text, std::size_t from, char byte) {
    if (from >= text.size()) return npos;
    const void* found = std::memchr(text.data() + from, byte, text.size() - from);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : npos;
}

}  // namespace

std::size_t HtmlTagScanner::After(std::size_t i, std::string_view closing) const {
    const std::size_t found = m_text.find(closing, i);
    return found == npos ? npos : found + closing.size();
}

// i is right after "<!--". "<!-->" and "<!--->" are whole comments; otherwise "--" followed by
// any further dashes and then ">" or "!>" ends it.
std::size_t HtmlTagScanner::CommentEnd(std::size_t i) const {
    if (m_text.substr(i, 1) == ">") return i + 1;
    if (m_text.substr(i, 2) == "->") return i + 2;
    while (true) {
        const std::size_t dashes = m_text.find("--", i);
        if (dashes == npos) return npos;
        // Dashes beyond two belong to the ending: in "a--->" the run starts at 1, k moves from 3
        // to 4, and 5 is returned.
        std::size_t k = dashes + 2;
        while (k < m_text.size() && m_text[k] == '-') ++k;
        if (m_text.substr(k, 1) == ">") return k + 1;
        if (m_text.substr(k, 2) == "!>") return k + 2;
        i = k;
    }
}

std::size_t HtmlTagScanner::TagEnd(std::size_t i, bool& selfClosing) const {
    const std::size_t n = m_text.size();
    selfClosing = false;
    while (true) {
        while (i < n && IsHtmlSpace(m_text[i])) ++i;
        if (i >= n) return npos;
        if (m_text[i] == '>') return i + 1;
        if (m_text[i] == '/') {
            // Only a "/" directly before ">" counts; in "<br / >" it merely separates, like a
            // space.
            if (i + 1 < n && m_text[i + 1] == '>') {
                selfClosing = true;
                return i + 2;
            }
            ++i;
            continue;
        }
        // An attribute's name; its first byte may be "=".
        ++i;
        while (i < n && !EndsName(m_text[i]) && m_text[i] != '=') ++i;
        while (i < n && IsHtmlSpace(m_text[i])) ++i;
        if (i >= n || m_text[i] != '=') continue;
        ++i;
        while (i < n && IsHtmlSpace(m_text[i])) ++i;
        if (i >= n) return npos;
        // A quoted value ends only at the same quote, so a ">" inside is data. An unquoted one
        // runs to white space or ">" and takes in a "/": in "href=x/>" the slash is part of the
        // value and selfClosing stays false.
        if (m_text[i] == '"' || m_text[i] == '\'') {
            const std::size_t close = FindByte(m_text, i + 1, m_text[i]);
            if (close == npos) return npos;
            i = close + 1;
        } else {
            while (i < n && !IsHtmlSpace(m_text[i]) && m_text[i] != '>') ++i;
        }
    }
}

bool HtmlTagScanner::Next(HtmlTag& tag) {
    const std::size_t n = m_text.size();
    while (true) {
        const std::size_t open = FindByte(m_text, m_pos, '<');
        // A "<" or "</" at the very end is text.
        if (open == npos || open + 1 >= n || (m_text[open + 1] == '/' && open + 2 >= n)) {
            // The piece ends in text here, so m_endedInMarkup is left alone; with m_pos at the
            // end, further calls return false too.
            m_pos = n;
            return false;
        }
        const char c = m_text[open + 1];
        std::size_t skipTo;
        if (IsAsciiLetter(c)) {
            return ReadTag(tag, open, open + 1, false);
        } else if (c == '/') {
            const char first = m_text[open + 2];
            if (IsAsciiLetter(first)) return ReadTag(tag, open, open + 2, true);
            // "</>" is nothing at all; "</" and another byte begins a comment of sorts.
            skipTo = first == '>' ? open + 3 : After(open + 2, ">");
        } else if (c == '!') {
            if (m_text.compare(open, 4, "<!--") == 0)
                skipTo = CommentEnd(open + 4);
            else if (m_foreign && m_text.compare(open, 9, "<![CDATA[") == 0)
                skipTo = After(open + 9, "]]>");
            else
                skipTo = After(open + 2, ">");
        } else if (c == '?') {
            // The first ">" ends it, even without a "?" before it.
            skipTo = After(open + 2, ">");
        } else {
            skipTo = open + 1;  // a "<" in text
        }
        if (!PassOver(skipTo)) return false;
    }
}

bool HtmlTagScanner::ReadTag(HtmlTag& tag, std::size_t open, std::size_t nameStart, bool isEnd) {
    const std::size_t n = m_text.size();
    std::size_t nameEnd = nameStart;
    while (nameEnd < n && !EndsName(m_text[nameEnd])) ++nameEnd;
    bool selfClosing = false;
    const std::size_t stop = nameEnd < n ? TagEnd(nameEnd, selfClosing) : npos;
    // Done before the tag is filled, so an unfinished tag leaves the caller's HtmlTag as it was.
    if (!PassOver(stop)) return false;
    tag.isEnd = isEnd;
    tag.selfClosing = selfClosing;
    // With m_base 100 and the piece "a<b>", start is 101, the name runs from 102 to 103 and stop
    // is 104.
    tag.start = m_base + open;
    tag.stop = m_base + stop;
    tag.nameStart = m_base + nameStart;
    tag.nameEnd = m_base + nameEnd;
    return true;
}

bool HtmlTagScanner::PassOver(std::size_t to) {
    if (to == npos) {
        m_endedInMarkup = true;
        m_pos = m_text.size();
        return false;
    }
    m_pos = to;
    return true;
}

void HtmlTagScanner::SkipRawText(std::string_view name) {
    const std::size_t n = m_text.size();
    std::size_t i = m_pos;
    while (true) {
        const std::size_t open = FindByte(m_text, i, '<');
        if (open == npos) break;
        // Testing nameEnd against n first keeps the reads after it in range; EndsName then rejects
        // "</scripts>" when the name is "script".
        const std::size_t nameEnd = open + 2 + name.size();
        if (nameEnd < n && m_text[open + 1] == '/' &&
            SameNameInAnyCase(m_text.substr(open + 2, name.size()), name) && EndsName(m_text[nameEnd])) {
            // Left on the "<", so that Next reads the end tag itself.
            m_pos = open;
            return;
        }
        i = open + 1;
    }
    // Without an end tag the rest is text, and the following Next returns false.
    m_pos = n;
}

}  // namespace orvane
