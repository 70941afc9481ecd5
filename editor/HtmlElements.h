// What the tag logic knows of HTML element names: void, raw-text and scope-bounding elements, and
// the end tags HTML lets a document leave out.
#pragma once

#include <bitset>
#include <cstddef>
#include <span>
#include <string_view>

namespace orvane {

// The known element names are numbered; every other name (a custom element, a misspelling) has
// kOtherElement and is told apart from other names by its text alone.
inline constexpr int kOtherElement = -1;
inline constexpr std::size_t kMaxKnownElements = 256;
using ElementSet = std::bitset<kMaxKnownElements>;

enum ElementTrait : unsigned {
    kVoidElement = 1u << 0,     // no content and no end tag: <br>, <img>, <meta> ...
    kRawTextElement = 1u << 1,  // its content is text up to its own end tag: <script>, <style> ...
    kForeignRoot = 1u << 2,     // <svg>, <math>: inside them "/>" ends an element
};

struct ElementKind {
    int id = kOtherElement;
    unsigned traits = 0;
};

// The kind of an element name, in any case of ASCII letters.
ElementKind ClassifyElement(std::string_view name);

// One of HTML's rules for an end tag left out: a start tag of `closers` ends the innermost open
// element of `closed`, with every element inside it, as long as no element of `stops` lies
// between them and the new tag (with `innermostOnly`, only when it is the innermost open element).
struct ImpliedEndRule {
    ElementSet closed, closers, stops;
    bool innermostOnly = false;
};

// The rules a start tag of element `id` applies, in the order it applies them; none for
// kOtherElement.
std::span<const ImpliedEndRule* const> ImpliedEndRulesFor(int id);

// Where an end tag of element `id` (kOtherElement included) stops looking for its start tag: at
// the first open element of this set that is not its own, it ends nothing.
const ElementSet& EndTagStops(int id);

}  // namespace orvane
