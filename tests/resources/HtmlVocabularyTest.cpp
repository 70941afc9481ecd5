// Tests of the HTML vocabulary's tables: sorted as the lookups need them, and found by name.
#include <gtest/gtest.h>

#include <algorithm>

#include "resources/HtmlVocabulary.h"

namespace orvane {
namespace {

// Reads the tables through their accessors and checks the strict name order that a search by name
// relies on, then looks up a few elements and attributes. One template carries the order check for
// elements, attributes and references alike, since it needs nothing of a row but a name that
// compares with "<". The look-up test moves from an element's row to its attributes, and passes a
// null element to reach the global ones alone.
template <class Rows>
bool SortedAndUnique(const Rows& rows) {
    // Looks for the first neighbours not in rising order, so an equal pair fails like a reversed
    // one: a, b, b stops at the two b's. A table of no rows or one row passes.
    return std::adjacent_find(rows.begin(), rows.end(),
                              [](const auto& a, const auto& b) { return !(a.name < b.name); }) == rows.end();
}

TEST(HtmlVocabulary, TablesAreSortedByName) {
    EXPECT_TRUE(SortedAndUnique(HtmlElements()));
    EXPECT_TRUE(SortedAndUnique(HtmlGlobalAttributes()));
    EXPECT_TRUE(SortedAndUnique(HtmlReferences()));
    for (const HtmlElement& element : HtmlElements()) {
        EXPECT_TRUE(SortedAndUnique(element.attributes)) << element.name;
        // Keywords need only be in order; unlike names, a repeated one would pass here.
        for (const HtmlAttribute& attribute : element.attributes)
            EXPECT_TRUE(std::is_sorted(attribute.keywords.begin(), attribute.keywords.end()))
                << element.name << " " << attribute.name;
    }
}

// Every name html.entities.html5 has with its ";", each standing for one or two characters.
TEST(HtmlVocabulary, HasTheNamedReferencesThatEndInASemicolon) {
    EXPECT_EQ(HtmlReferences().size(), 2125u);
    for (const HtmlReference& reference : HtmlReferences()) {
        EXPECT_EQ(reference.name.back(), ';');
        EXPECT_FALSE(reference.characters.empty()) << reference.name;
    }
}

TEST(HtmlVocabulary, FindsElementsAndTheirOwnOrGlobalAttributes) {
    const HtmlElement* input = FindHtmlElement("input");
    ASSERT_NE(input, nullptr);
    const HtmlAttribute* type = FindHtmlAttribute(input, "type");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(std::find(type->keywords.begin(), type->keywords.end(), "checkbox"), type->keywords.end());
    const HtmlAttribute* dir = FindHtmlAttribute(input, "dir");
    ASSERT_NE(dir, nullptr);
    // Compares addresses: the element's look-up must end at the very row of the global table.
    EXPECT_EQ(dir, FindHtmlAttribute(nullptr, "dir"));
    EXPECT_TRUE(FindHtmlAttribute(input, "value")->keywords.empty());
    EXPECT_EQ(FindHtmlAttribute(input, "href"), nullptr);
    EXPECT_EQ(FindHtmlAttribute(nullptr, "type"), nullptr);
    // Case counts in the look-up, so a caller must lower a name before asking.
    EXPECT_EQ(FindHtmlElement("INPUT"), nullptr);
    EXPECT_EQ(FindHtmlElement("blink"), nullptr);
}

}  // namespace
}  // namespace orvane
