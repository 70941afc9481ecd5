// Which element of a document the caret is in, named so that the rendered page can find it again.
#include "editor/PreviewLocation.h"

#include <unordered_map>

#include "editor/HtmlNames.h"
#include "editor/OpenElements.h"

namespace orvane {

std::optional<PreviewElement> PreviewElementAt(std::string_view text, std::size_t pos) {
    HtmlTagScanner scanner(text, 0);
    OpenElements open;
    std::unordered_map<std::string, int> seen;       // start tags read, by name
    std::unordered_map<std::size_t, int> ordinalAt;  // an open element's ordinal, by its start
    std::optional<PreviewElement> last;
    HtmlTag tag;
    while (scanner.Next(tag) && tag.start < pos) {
        const std::string_view name = scanner.Name(tag);
        const TagEffect effect = open.Take(tag, name);
        scanner.SetForeignContent(open.InForeignContent());
        if (effect == TagEffect::OpenedText) scanner.SkipRawText(name);
        if (tag.isEnd) continue;
        std::string lower(name);
        for (char& c : lower) c = AsciiLower(c);
        const int ordinal = seen[lower]++;
        if (effect != TagEffect::Alone) ordinalAt[tag.start] = ordinal;
        last = PreviewElement{std::move(lower), ordinal};
        if (pos < tag.stop) return last;  // the caret is inside this start tag
    }
    const auto elements = open.Open();
    if (elements.empty()) return last;
    const OpenElement& innermost = elements.back();
    std::string lower(innermost.name);
    for (char& c : lower) c = AsciiLower(c);
    return PreviewElement{std::move(lower), ordinalAt[innermost.tag.start]};
}

}  // namespace orvane
