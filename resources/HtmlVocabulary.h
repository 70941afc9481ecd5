// The HTML vocabulary: elements, their attributes with the keywords of the enumerated ones, and the
// named character references.
#pragma once

#include <span>
#include <string_view>

namespace orvane {

// The tables are static data (resources/HtmlElementTable.cpp and HtmlReferenceTable.cpp, written by
// tools/generate-html-vocabulary.py); every name is ASCII, elements and attributes in lower case.
struct HtmlAttribute {
    std::string_view name;
    std::span<const std::string_view> keywords;  // sorted; empty when the value is free text
};

struct HtmlElement {
    std::string_view name;
    std::span<const HtmlAttribute> attributes;  // its own, sorted by name; the global ones apart
};

struct HtmlReference {
    std::string_view name;        // without the "&", with the ";"
    std::string_view characters;  // what it stands for, in UTF-8 (one or two code points)
};

// Sorted by name (byte order).
std::span<const HtmlElement> HtmlElements();
std::span<const HtmlAttribute> HtmlGlobalAttributes();
std::span<const HtmlReference> HtmlReferences();

// The element of a lower-case name; null when the standard has none.
const HtmlElement* FindHtmlElement(std::string_view name);
// The attribute of a lower-case name on the element: its own, else a global one; null when neither
// has it. A null element has only the global attributes.
const HtmlAttribute* FindHtmlAttribute(const HtmlElement* element, std::string_view name);

}  // namespace orvane
