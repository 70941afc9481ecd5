// The start-and-end-tag rule of wrapping a selection.
#include "editor/SelectionWrap.h"

#include "editor/HtmlNames.h"

namespace orvane {
namespace {

bool IsNameChar(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-';
}

// The element name a tag starts with at `pos` (just after "<" or "</"); empty when none.
std::string_view NameAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || !IsAsciiLetter(text[pos])) return {};
    std::size_t end = pos;
    while (end < text.size() && IsNameChar(text[end])) ++end;
    return text.substr(pos, end - pos);
}

// The position just after the ">" that ends a start tag whose attributes begin at `pos`; a ">"
// inside a quoted value does not end it, since dialog values go in as typed. Nothing when the tag
// does not end, or ends as "/>" and so has no content.
std::optional<std::size_t> StartTagEnd(std::string_view text, std::size_t pos) {
    char quote = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '<') {
            return std::nullopt;
        } else if (c == '>') {
            if (pos > 0 && text[pos - 1] == '/') return std::nullopt;
            return pos + 1;
        }
    }
    return std::nullopt;
}

// The length of the line break at `pos`: 2 for "\r\n", 1 for "\n", 0 for none.
std::size_t BreakAt(std::string_view text, std::size_t pos) {
    if (text.substr(pos, 2) == "\r\n") return 2;
    if (text.substr(pos, 1) == "\n") return 1;
    return 0;
}

}  // namespace

std::optional<std::size_t> WrapPoint(std::string_view text) {
    if (text.empty() || text[0] != '<') return std::nullopt;
    const std::string_view name = NameAt(text, 1);
    if (name.empty()) return std::nullopt;
    const std::size_t attributes = 1 + name.size();
    if (attributes < text.size() && text[attributes] != '>' && !IsHtmlSpace(text[attributes]))
        return std::nullopt;
    const std::optional<std::size_t> open = StartTagEnd(text, attributes);
    if (!open) return std::nullopt;

    // Between the tags: nothing, or one line break, an empty line and another of the same kind.
    std::size_t point = *open, close = *open;
    if (const std::size_t first = BreakAt(text, close); first != 0) {
        if (BreakAt(text, close + first) != first) return std::nullopt;
        point = close + first;
        close += 2 * first;
    }

    const std::string_view end = text.substr(close);
    if (end.substr(0, 2) != "</" || end.back() != '>') return std::nullopt;
    const std::string_view endName = NameAt(end, 2);
    if (!SameNameInAnyCase(endName, name)) return std::nullopt;
    for (std::size_t i = 2 + endName.size(); i + 1 < end.size(); ++i)
        if (!IsHtmlSpace(end[i])) return std::nullopt;
    return point;
}

}  // namespace orvane
