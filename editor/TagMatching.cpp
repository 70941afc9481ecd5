// The tag logic: one walk through the text around a position, with the tag scanner feeding the
// stack of open elements, answers each question.
#include "editor/TagMatching.h"

#include <algorithm>
#include <string_view>

#include "editor/OpenElements.h"
#include "editor/TextModel.h"

namespace orvane {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// Bytes of a name before a position: how far back a caret inside a tag's name may find its "<".
constexpr std::size_t kNameLookBack = 256;

bool StartsWithLetters(std::string_view text, std::size_t at, std::string_view prefix) {
    return SameNameInAnyCase(text.substr(at, prefix.size()), prefix);
}

// The text read around a position: the document's bytes from `base` on.
struct Piece {
    std::string_view bytes;
    std::size_t base = 0;
    bool reachesEnd = false;  // it runs to the end of the document
};

// A piece that starts inside the document may start inside a comment or a script: the first
// "-->" before any "<!--", or the first "</script" or "</style" before any start tag of those,
// shows that it does, and the piece is read from after it.
std::size_t FirstSafePosition(std::string_view bytes) {
    std::size_t safe = 0;
    const std::size_t commentOpen = bytes.find("<!--");
    const std::size_t commentClose = bytes.substr(0, commentOpen).find("-->");
    if (commentClose != npos) safe = commentClose + 3;
    for (std::size_t i = bytes.find('<'); i != npos && i < commentOpen; i = bytes.find('<', i + 1)) {
        if (StartsWithLetters(bytes, i, "<script") || StartsWithLetters(bytes, i, "<style")) break;
        if (StartsWithLetters(bytes, i, "</script") || StartsWithLetters(bytes, i, "</style")) {
            const std::size_t close = bytes.find('>', i);
            if (close != npos) safe = std::max(safe, close + 1);
            break;
        }
    }
    return safe;
}

// The text from `reach` before `from` to `reach` after `to`, each bounded by the document.
Piece ReadAround(const TextModel& text, std::size_t from, std::size_t to, std::size_t reach) {
    const std::size_t length = text.Length();
    from = std::min(from, length);
    to = std::clamp(to, from, length);
    const std::size_t start = from - std::min(from, reach);
    const std::size_t end = to + std::min(reach, length - to);
    Piece piece{text.RangeView(start, end), start, end == length};
    if (start > 0) {
        const std::size_t safe = FirstSafePosition(piece.bytes);
        piece.bytes.remove_prefix(safe);
        piece.base += safe;
    }
    return piece;
}

// Reads the tags of a piece in order into the open elements; `each` sees every tag with what it
// did, and stops the walk by returning false.
template <class Each>
void Walk(HtmlTagScanner& scanner, OpenElements& open, Each each) {
    HtmlTag tag;
    while (scanner.Next(tag)) {
        const std::string_view name = scanner.Name(tag);
        const TagEffect effect = open.Take(tag, name);
        scanner.SetForeignContent(open.InForeignContent());
        if (effect == TagEffect::OpenedText) scanner.SkipRawText(name);
        if (!each(tag, effect)) return;
    }
}

bool EndsName(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '/' || c == '>' || c == '<';
}

// Whether pos can be at a tag's name at all: right before a "<", or after "<" or "</" and a part
// of a name. Most caret positions are not, and need no walk.
bool MayBeAtTagName(const TextModel& text, std::size_t pos) {
    const std::size_t length = text.Length();
    if (pos > length) return false;
    const std::size_t start = pos - std::min(pos, kNameLookBack);
    const std::string_view bytes = text.RangeView(start, std::min(pos + 1, length));
    std::size_t i = pos - start;
    if (i < bytes.size() && bytes[i] == '<') return true;
    while (i > 0 && !EndsName(bytes[i - 1])) --i;
    if (i > 0 && bytes[i - 1] == '<') return true;
    return i > 1 && bytes[i - 1] == '/' && bytes[i - 2] == '<';
}

bool IsAt(const HtmlTag& tag, std::size_t pos, TagPlace place) {
    return tag.start <= pos && pos <= (place == TagPlace::Name ? tag.nameEnd : tag.stop);
}

}  // namespace

TagAtPosition FindTagAt(const TextModel& text, std::size_t pos, TagPlace place, std::size_t reach) {
    TagAtPosition result;
    if (place == TagPlace::Name && !MayBeAtTagName(text, pos)) return result;
    const Piece piece = ReadAround(text, pos, pos, reach);
    HtmlTagScanner scanner(piece.bytes, piece.base);
    OpenElements open;
    bool awaitingEnd = false;  // the tag found is a start tag whose element has not ended yet
    open.SetEndListener([&](const OpenElement& element, std::size_t end, const HtmlTag* endTag) {
        if (!awaitingEnd || element.tag.start != result.tag.start) return;
        awaitingEnd = false;
        result.elementKnown = true;
        result.elementEnd = end;
        if (endTag) {
            result.matched = true;
            result.match = *endTag;
        }
    });
    Walk(scanner, open, [&](const HtmlTag& tag, TagEffect effect) {
        // Where one tag ends and the next begins, the next one is taken instead.
        const bool second = result.found && place == TagPlace::Anywhere && result.tag.stop == pos;
        if (!result.found || second) {
            if (tag.start > pos) return awaitingEnd;
            if (!IsAt(tag, pos, place)) return true;
            result = TagAtPosition{};
            result.found = true;
            result.tag = tag;
            awaitingEnd = false;
            result.elementStart = tag.start;
            switch (effect) {
                case TagEffect::Opened:
                case TagEffect::OpenedText:
                    awaitingEnd = true;
                    break;
                case TagEffect::Alone:
                    result.elementKnown = true;
                    result.elementEnd = tag.stop;
                    break;
                case TagEffect::Closed:
                    result.matched = true;
                    result.match = open.LastClosed().tag;
                    result.elementKnown = true;
                    result.elementStart = result.match.start;
                    result.elementEnd = tag.stop;
                    break;
                case TagEffect::Stray:
                    break;
            }
            return awaitingEnd || (place == TagPlace::Anywhere && tag.stop == pos);
        }
        return awaitingEnd;
    });
    if (awaitingEnd && piece.reachesEnd) open.EndAll(text.Length());
    return result;
}

TextRange ElementToSelect(const TextModel& text, std::size_t from, std::size_t to, std::size_t reach) {
    if (from == to) {
        const TagAtPosition at = FindTagAt(text, from, TagPlace::Anywhere, reach);
        if (at.elementKnown) return {true, at.elementStart, at.elementEnd};
    }
    const Piece piece = ReadAround(text, from, to, reach);
    HtmlTagScanner scanner(piece.bytes, piece.base);
    OpenElements open;
    TextRange result;
    // Elements nest: the first one to end that holds the selection is the innermost.
    open.SetEndListener([&](const OpenElement& element, std::size_t end, const HtmlTag*) {
        const std::size_t start = element.tag.start;
        if (result.found || start > from || end < to || (start == from && end == to)) return;
        result = {true, start, end};
    });
    Walk(scanner, open, [&](const HtmlTag&, TagEffect) { return !result.found; });
    if (!result.found && piece.reachesEnd) open.EndAll(text.Length());
    return result;
}

std::string InnermostOpenElement(const TextModel& text, std::size_t pos, std::size_t reach) {
    pos = std::min(pos, text.Length());
    const std::size_t start = pos - std::min(pos, reach);
    std::string_view bytes = text.RangeView(start, pos);
    const std::size_t safe = start > 0 ? FirstSafePosition(bytes) : 0;
    bytes.remove_prefix(safe);
    HtmlTagScanner scanner(bytes, start + safe);
    OpenElements open;
    Walk(scanner, open, [](const HtmlTag&, TagEffect) { return true; });
    if (scanner.EndedInMarkup() || open.Open().empty()) return {};
    return std::string(open.Open().back().name);
}

std::string EndTagCompletion(const TextModel& text, std::size_t pos, std::size_t reach) {
    pos = std::min(pos, text.Length());
    const bool afterSlash = pos >= 2 && text.RangeView(pos - 2, pos) == "</";
    const std::string name = InnermostOpenElement(text, afterSlash ? pos - 2 : pos, reach);
    if (name.empty()) return {};
    return afterSlash ? name + ">" : "</" + name + ">";
}

}  // namespace orvane
