// Lookups in the HTML vocabulary's sorted tables.
#include <algorithm>

#include "resources/HtmlVocabulary.h"

namespace orvane {
namespace {

// The binary search needs the rows sorted by name in byte order; an unsorted row could be missed.
template <class Row>
const Row* FindByName(std::span<const Row> rows, std::string_view name) {
    // This yields the first row whose name is not less than the key.
    const auto it = std::lower_bound(rows.begin(), rows.end(), name,
                                     [](const Row& row, std::string_view key) { return row.name < key; });
    // That row may be past the end or a later name, hence both tests.
    return it != rows.end() && it->name == name ? &*it : nullptr;
}

}  // namespace

const HtmlElement* FindHtmlElement(std::string_view name) {
    return FindByName(HtmlElements(), name);
}

// An element's own attribute hides a global one of the same name.
const HtmlAttribute* FindHtmlAttribute(const HtmlElement* element, std::string_view name) {
    if (element)
        if (const HtmlAttribute* own = FindByName(element->attributes, name)) return own;
    return FindByName(HtmlGlobalAttributes(), name);
}

}  // namespace orvane
