// The elements left open at each point of a piece of HTML, with HTML's rules for the end tags a
// document may leave out.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "editor/HtmlElements.h"
#include "editor/HtmlTagScanner.h"

namespace orvane {

// An element whose start tag has been read.
struct OpenElement {
    ElementKind kind;
    std::string_view name;  // as written in its start tag
    HtmlTag tag;            // its start tag
};

// What one tag did to the open elements.
enum class TagEffect {
    Opened,      // a start tag: its element is open now
    OpenedText,  // the same, for an element whose content is text up to its end tag
    Alone,       // a start tag that is its whole element: a void element, or "/>" in svg or math
    Closed,      // an end tag that ended its element
    Stray,       // an end tag that ends nothing
};

// Takes the tags of a piece of HTML in order and keeps the stack of open elements. The names it
// is given stay valid while it lives (they lie in the piece being read). Where an element ends,
// by its own end tag or by HTML's rules (a new <li> ends the open one, </ul> ends the <li> inside
// it), it tells the listener.
class OpenElements {
public:
    // The element, where it ends, and its end tag; no end tag: HTML's rules ended it.
    using EndListener =
        std::function<void(const OpenElement& element, std::size_t end, const HtmlTag* endTag)>;

    void SetEndListener(EndListener listener) { m_listener = std::move(listener); }

    TagEffect Take(const HtmlTag& tag, std::string_view name);
    // After Closed: the element the end tag ended.
    const OpenElement& LastClosed() const { return m_lastClosed; }
    // Outermost first.
    std::span<const OpenElement> Open() const { return m_open; }
    bool InForeignContent() const { return m_foreign > 0; }
    // Ends every open element at `end`, as the end of a document does.
    void EndAll(std::size_t end);

private:
    // Ends the open elements from the innermost down to index `index`; the one at `index` with
    // endTag when there is one.
    void EndDownTo(std::size_t index, std::size_t impliedEnd, const HtmlTag* endTag);
    void ApplyImpliedEnds(const HtmlTag& tag, int id);

    std::vector<OpenElement> m_open;
    OpenElement m_lastClosed;
    int m_foreign = 0;  // how many open elements are svg or math
    EndListener m_listener;
};

}  // namespace orvane
