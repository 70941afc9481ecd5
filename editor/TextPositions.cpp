// Characters and lines in a text of bytes.
#include "editor/TextPositions.h"

#include <algorithm>

#include "editor/Utf8.h"

namespace orvane {
namespace {

// The top two bits decide: 0xA9 & 0xC0 gives 0x80, a continuation byte, while the lead byte 0xC3
// gives 0xC0.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsBreak(char c) {
    return c == '\r' || c == '\n';
}

// Whether a line starts at pos (0 < pos <= size): after an LF, or after a CR that no LF follows.
bool LineStartsAt(std::string_view text, std::size_t pos) {
    // The size test comes before text[pos] is read, so a CR that ends the text starts an empty
    // last line.
    return text[pos - 1] == '\n' || (text[pos - 1] == '\r' && (pos == text.size() || text[pos] != '\n'));
}

// The start of the character that holds pos, when pos lies inside one (after its first byte).
bool CharacterAround(std::string_view text, std::size_t pos, std::size_t& start, std::size_t& end) {
    if (pos == 0 || pos >= text.size() || !IsContinuation(text[pos])) return false;
    // For E2 82 AC at 0 to 2 and pos 2, lead stops at 1, the first continuation byte of the run,
    // and the step below takes it to the lead byte at 0.
    std::size_t lead = pos;
    while (lead > 0 && pos - lead < 4 && IsContinuation(text[lead - 1])) --lead;
    if (lead == 0) return false;
    --lead;
    const std::size_t length = Utf8CharacterAt(text, lead);
    // A stray continuation byte after a complete character is not part of it: in C3 A9 A9 with pos
    // 2, the character found at 0 ends at 2.
    if (length < 2 || lead + length <= pos) return false;
    start = lead;
    end = lead + length;
    return true;
}

}  // namespace

std::size_t NextCharacter(std::string_view text, std::size_t pos, TextEncoding encoding) {
    if (pos >= text.size()) return text.size();
    if (encoding == TextEncoding::Latin1) return pos + 1;
    // A malformed byte has length 0; counting it as 1 keeps a caller that steps through the text
    // moving.
    return pos + std::max<std::size_t>(1, Utf8CharacterAt(text, pos));
}

std::size_t PreviousCharacter(std::string_view text, std::size_t pos, TextEncoding encoding) {
    pos = std::min(pos, text.size());
    if (pos == 0) return 0;
    std::size_t start = 0, end = 0;
    // The byte before pos is the previous character's last, so a multi-byte character is found
    // from inside it.
    if (encoding == TextEncoding::Utf8 && CharacterAround(text, pos - 1, start, end)) return start;
    return pos - 1;
}

std::size_t OutsideCharacter(std::string_view text, std::size_t pos, bool forwards, bool crlf,
                             TextEncoding encoding) {
    if (pos == 0 || pos >= text.size()) return std::min(pos, text.size());
    if (crlf && text[pos - 1] == '\r' && text[pos] == '\n') return forwards ? pos + 1 : pos - 1;
    std::size_t start = 0, end = 0;
    if (encoding == TextEncoding::Utf8 && CharacterAround(text, pos, start, end))
        return forwards ? end : start;
    return pos;
}

std::size_t CaretStepAfter(std::string_view text, std::size_t pos, TextEncoding encoding) {
    // Clamping before adding 1 keeps a huge pos from overflowing. In "a\r\nb", the step from 1
    // reaches 2, inside the pair, and is moved on to 3.
    return OutsideCharacter(text, std::min(pos, text.size()) + 1, true, true, encoding);
}

std::size_t CaretStepBefore(std::string_view text, std::size_t pos, TextEncoding encoding) {
    if (pos > text.size()) return text.size();
    return pos == 0 ? 0 : OutsideCharacter(text, pos - 1, false, true, encoding);
}

std::size_t CountLines(std::string_view text) {
    // Empty text has one line, and "a\n" has two.
    return LineOfPosition(text, text.size()) + 1;
}

std::size_t LineOfPosition(std::string_view text, std::size_t pos) {
    pos = std::min(pos, text.size());
    std::size_t line = 0;
    for (std::size_t i = 1; i <= pos; ++i)
        if (LineStartsAt(text, i)) ++line;
    return line;
}

std::size_t StartOfLine(std::string_view text, std::size_t line) {
    if (line == 0) return 0;
    // The short circuit lowers line only where a line starts, so it reaches 0 at the line asked
    // for.
    for (std::size_t i = 1; i <= text.size(); ++i)
        if (LineStartsAt(text, i) && --line == 0) return i;
    return text.size();
}

std::size_t LineStartAt(std::string_view text, std::size_t pos) {
    pos = std::min(pos, text.size());
    while (pos > 0 && !LineStartsAt(text, pos)) --pos;
    return pos;
}

std::size_t LineEndAt(std::string_view text, std::size_t pos) {
    pos = std::min(pos, text.size());
    // The LF of a CRLF pair ends the line the CR is on.
    if (pos > 0 && pos < text.size() && text[pos - 1] == '\r' && text[pos] == '\n') return pos - 1;
    while (pos < text.size() && !IsBreak(text[pos])) ++pos;
    return pos;
}

}  // namespace orvane
