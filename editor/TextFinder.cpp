// The edit control's search over bytes held in memory.
#include "editor/TextFinder.h"

#include <algorithm>

#include "editor/LineRegex.h"
#include "editor/TextPositions.h"

namespace orvane {
namespace {

enum class CharClass { LineBreak, Blank, Word, Punctuation };

CharClass ClassOfByte(unsigned char b) {
    if (b == '\r' || b == '\n') return CharClass::LineBreak;
    if (b < 0x20 || b == ' ') return CharClass::Blank;
    if (b >= 0x80 || IsAsciiAlnum(b) || b == '_') return CharClass::Word;
    return CharClass::Punctuation;
}

// Every character beyond ASCII is a word character, so only the byte that starts or ends a
// character decides its class.
CharClass ClassAfter(std::string_view text, std::size_t pos) {
    return ClassOfByte(static_cast<unsigned char>(text[pos]));
}
CharClass ClassBefore(std::string_view text, std::size_t pos) {
    return ClassOfByte(static_cast<unsigned char>(text[pos - 1]));
}

// Only ASCII letters fold, whatever the locale, as in the edit control.
unsigned char Fold(char c, bool matchCase) {
    const auto b = static_cast<unsigned char>(c);
    return !matchCase && b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b - 'A' + 'a') : b;
}

// Where a plain match that starts at pos ends, or npos when there is none ending by `limit`.
std::size_t PlainMatchAt(std::string_view text, TextEncoding encoding, const RangeSearch& search,
                         std::size_t pos, std::size_t limit) {
    const std::string_view pattern = search.pattern;
    if (pos + pattern.size() > limit) return std::string_view::npos;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (Fold(text[pos + i], search.matchCase) != Fold(pattern[i], search.matchCase))
            return std::string_view::npos;
    std::size_t end = pos + pattern.size();
    // Compared character by character, a match without match case takes whole characters.
    if (!search.matchCase && encoding == TextEncoding::Utf8 &&
        OutsideCharacter(text, end, true, false, encoding) != end)
        return std::string_view::npos;
    if (search.wholeWord && !(IsWordStartAt(text, pos) && IsWordEndAt(text, end)))
        return std::string_view::npos;
    return end;
}

RangeMatch FindPlain(std::string_view text, TextEncoding encoding, const RangeSearch& search,
                     std::size_t from, std::size_t to) {
    RangeMatch result;
    const bool forwards = from <= to;
    const std::size_t start = OutsideCharacter(text, from, forwards, false, encoding);
    const std::size_t bound = OutsideCharacter(text, to, forwards, false, encoding);
    const std::size_t limit = std::max(start, bound);
    auto found = [&](std::size_t pos, std::size_t end) {
        result.found = true;
        result.start = pos;
        result.end = end;
        return result;
    };
    if (forwards) {
        for (std::size_t pos = start; pos + search.pattern.size() <= bound;
             pos = NextCharacter(text, pos, encoding)) {
            if (const std::size_t end = PlainMatchAt(text, encoding, search, pos, limit);
                end != std::string_view::npos)
                return found(pos, end);
        }
        return result;
    }
    for (std::size_t pos = PreviousCharacter(text, start, encoding); pos >= bound;) {
        if (const std::size_t end = PlainMatchAt(text, encoding, search, pos, limit);
            end != std::string_view::npos)
            return found(pos, end);
        const std::size_t before = PreviousCharacter(text, pos, encoding);
        if (before == pos) break;
        pos = before;
    }
    return result;
}

// The first match from `from` to the end of its line or `bound`, its whole-match end widened to a
// whole character. When there is none, `end` is where the part ended.
bool SearchLine(const LineRegex& regex, std::string_view text, TextEncoding encoding, std::size_t from,
                std::size_t bound, LineRegex::Groups& groups, std::size_t& end) {
    if (!regex.Search({text, from, bound}, groups, end)) return false;
    groups[1] = OutsideCharacter(text, groups[1], true, false, encoding);
    return true;
}

// The start of the line after the line end at `end`, or npos at the end of the text.
std::size_t AfterBreak(std::string_view text, std::size_t end) {
    if (end >= text.size()) return std::string_view::npos;
    return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}

RangeMatch FindExpression(std::string_view text, TextEncoding encoding, const RangeSearch& search,
                          std::size_t from, std::size_t to) {
    RangeMatch result;
    LineRegex regex;
    result.error = regex.Compile(search.pattern, search.matchCase);
    if (!result.error.empty()) return result;
    const std::size_t start = OutsideCharacter(text, from, true, true, encoding);
    const std::size_t bound = OutsideCharacter(text, to, true, true, encoding);
    LineRegex::Groups groups{};
    bool found = false;
    std::size_t end = 0;
    if (start <= bound) {
        // Line after line, each searched from where the last one's break ends.
        for (std::size_t pos = start; pos != std::string_view::npos && pos <= bound;) {
            if ((found = SearchLine(regex, text, encoding, pos, bound, groups, end))) break;
            pos = end < bound ? AfterBreak(text, end) : std::string_view::npos;
        }
    } else {
        // Backwards: the nearest line with a match, and in it the match that starts last.
        for (std::size_t line = LineStartAt(text, start);; line = LineStartAt(text, line - 1)) {
            LineRegex::Groups next{};
            for (std::size_t pos = std::max(line, bound); pos <= start; pos = next[0] + 1) {
                if (!SearchLine(regex, text, encoding, OutsideCharacter(text, pos, true, false, encoding),
                                start, next, end))
                    break;
                groups = next;
                found = true;
                // A match at the line's end is the last of the line.
                if (next[0] >= text.size() || text[next[0]] == '\r' || text[next[0]] == '\n') break;
            }
            if (found || line == 0 || line <= bound) break;
        }
    }
    if (!found) return result;
    result.found = true;
    result.start = groups[0];
    result.end = groups[1];
    for (std::size_t n = 0; n < LineRegex::kGroups; ++n) {
        if (!(search.groups & (1u << n))) continue;
        result.groups.resize(std::max(result.groups.size(), n + 1));
        const std::size_t groupStart = groups[2 * n], groupEnd = n == 0 ? result.end : groups[2 * n + 1];
        if (groupStart != LineRegex::kNone && groupEnd != LineRegex::kNone)
            result.groups[n].assign(text.substr(groupStart, groupEnd - groupStart));
    }
    return result;
}

}  // namespace

bool IsWordStartAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return false;
    if (pos == 0) return true;
    const CharClass here = ClassAfter(text, pos);
    return (here == CharClass::Word || here == CharClass::Punctuation) && here != ClassBefore(text, pos);
}

bool IsWordEndAt(std::string_view text, std::size_t pos) {
    if (pos == 0) return false;
    if (pos >= text.size()) return true;
    const CharClass before = ClassBefore(text, pos);
    return (before == CharClass::Word || before == CharClass::Punctuation) && before != ClassAfter(text, pos);
}

RangeMatch FindInText(std::string_view text, TextEncoding encoding, const RangeSearch& search) {
    if (search.pattern.empty()) return {};
    const std::size_t from = std::min(search.from, text.size()), to = std::min(search.to, text.size());
    return search.regularExpression ? FindExpression(text, encoding, search, from, to)
                                    : FindPlain(text, encoding, search, from, to);
}

}  // namespace orvane
