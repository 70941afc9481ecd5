// The tag logic over a text model: the tag at a position and its match, the element to select,
// and the innermost element left open at a position.
#pragma once

#include <cstddef>
#include <string>

#include "editor/HtmlTagScanner.h"

class TextModel;

namespace orvane {

// How far either way of a position these functions read the text, so that their work stays
// bounded in a large document: an answer that would need more is "none".
inline constexpr std::size_t kTagReach = std::size_t{1} << 20;

// Where a position must lie to be at a tag.
enum class TagPlace {
    Name,      // from the tag's "<" to the end of its name: "|<p", "<|p", "</|p", "<div|"
    Anywhere,  // from the tag's "<" to right after its ">"; between two tags, the second one
};

struct TagAtPosition {
    bool found = false;  // the position is at a tag
    HtmlTag tag;
    bool matched = false;  // the tag has a matching end tag (or start tag, for an end tag)
    HtmlTag match;
    // The tag's element: from its start tag's "<" to after its end tag's ">", or to where HTML ends
    // it without one (the next <li>, the end of the list); a void element is its tag. Not known for
    // an end tag that ends nothing, nor for an element that runs on beyond what was read.
    bool elementKnown = false;
    std::size_t elementStart = 0, elementEnd = 0;
};

// The tag at pos, its match and its element, as HTML parses the text: comments, declarations and
// the content of <script> and <style> hold no tags, attribute values may hold ">", void elements
// and HTML's omitted end tags end elements, names are compared in any case.
TagAtPosition FindTagAt(const TextModel& text, std::size_t pos, TagPlace place,
                        std::size_t reach = kTagReach);

struct TextRange {
    bool found = false;
    std::size_t start = 0, end = 0;
};

// What Select Element selects for the selection from..to: with the caret at a tag, that tag's
// element; otherwise the innermost element that holds the selection and is larger than it.
TextRange ElementToSelect(const TextModel& text, std::size_t from, std::size_t to,
                          std::size_t reach = kTagReach);

// The innermost element left open at pos, which an end tag typed there would end: its name as its
// start tag writes it. Empty when no element is open there, or when pos lies inside a tag, a
// comment or a declaration. Inside a <script> or <style>, that element.
std::string InnermostOpenElement(const TextModel& text, std::size_t pos, std::size_t reach = kTagReach);

// The text that ends the innermost element left open at pos: its name and ">" when "</" stands
// right before pos, else the whole end tag; empty when nothing is left open there.
std::string EndTagCompletion(const TextModel& text, std::size_t pos, std::size_t reach = kTagReach);

}  // namespace orvane
