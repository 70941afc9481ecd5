// The stack of open elements: start tags push, end tags and HTML's implied ends pop.
#include "editor/OpenElements.h"

namespace orvane {
namespace {

// Known elements compare by id alone. Names count only when both are kOtherElement, which many
// different names share.
bool SameElement(const OpenElement& open, ElementKind kind, std::string_view name) {
    if (open.kind.id != kOtherElement || kind.id != kOtherElement) return open.kind.id == kind.id;
    return SameNameInAnyCase(open.name, name);
}

bool InSet(const ElementSet& set, const OpenElement& open) {
    // The id is checked before it is used as an index into the set.
    return open.kind.id != kOtherElement && set[static_cast<std::size_t>(open.kind.id)];
}

}  // namespace

// With ul, li and b open, </ul> calls this with index 0: b and li end where the end tag starts,
// without a tag, and ul ends at its stop. An index equal to the stack's size ends nothing.
void OpenElements::EndDownTo(std::size_t index, std::size_t impliedEnd, const HtmlTag* endTag) {
    while (m_open.size() > index) {
        const bool last = m_open.size() == index + 1;
        const OpenElement& element = m_open.back();
        if (element.kind.traits & kForeignRoot) --m_foreign;
        const HtmlTag* own = last ? endTag : nullptr;
        // The element is still on the stack during the call, and the reference to it is valid only
        // until the pop below.
        if (m_listener) m_listener(element, own ? own->stop : impliedEnd, own);
        if (own) m_lastClosed = element;
        m_open.pop_back();
    }
}

void OpenElements::ApplyImpliedEnds(const HtmlTag& tag, int id) {
    for (const ImpliedEndRule* rule : ImpliedEndRulesFor(id)) {
        // Each rule searches outward from the innermost element of the stack the rules before it
        // left. Closing a match also closes everything inside it.
        for (std::size_t i = m_open.size(); i-- > 0;) {
            const OpenElement& open = m_open[i];
            if (InSet(rule->closed, open)) {
                EndDownTo(i, tag.start, nullptr);
                break;
            }
            // Tested after the closed set, so an element in both sets is closed.
            if (rule->innermostOnly || InSet(rule->stops, open)) break;
        }
    }
}

TagEffect OpenElements::Take(const HtmlTag& tag, std::string_view name) {
    const ElementKind kind = ClassifyElement(name);
    if (tag.isEnd) {
        const ElementSet& stops = EndTagStops(kind.id);
        for (std::size_t i = m_open.size(); i-- > 0;) {
            if (SameElement(m_open[i], kind, name)) {
                EndDownTo(i, tag.start, &tag);
                return TagEffect::Closed;
            }
            // An end tag can't reach past a stop element; nothing has been popped by then, so it
            // is stray.
            if (InSet(stops, m_open[i])) break;
        }
        return TagEffect::Stray;
    }
    // Read before the push, so an svg or math tag is judged by the content around it.
    const bool foreign = InForeignContent();
    if (!foreign) {
        ApplyImpliedEnds(tag, kind.id);
        // A void element still applies the implied ends but never goes on the stack.
        if (kind.traits & kVoidElement) return TagEffect::Alone;
    }
    // In ordinary HTML "/>" is ignored: <div/> opens a div, while <svg/> is complete.
    if (tag.selfClosing && (foreign || (kind.traits & kForeignRoot))) return TagEffect::Alone;
    m_open.push_back({kind, name, tag});
    if (kind.traits & kForeignRoot) ++m_foreign;
    return (kind.traits & kRawTextElement) && !foreign ? TagEffect::OpenedText : TagEffect::Opened;
}

void OpenElements::EndAll(std::size_t end) {
    EndDownTo(0, end, nullptr);
}

}  // namespace orvane
