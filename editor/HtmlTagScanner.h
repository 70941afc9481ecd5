// Finds the start and end tags in a piece of HTML, as HTML's tokenizer reads them.
#pragma once

#include <cstddef>
#include <string_view>

#include "editor/HtmlNames.h"

namespace orvane {

// One tag; positions are those of the document the scanned piece comes from.
struct HtmlTag {
    bool isEnd = false;        // "</p>"
    bool selfClosing = false;  // ends with "/>"
    std::size_t start = 0;     // at its "<"
    std::size_t stop = 0;      // right after its ">"
    std::size_t nameStart = 0, nameEnd = 0;
};

// Reads a piece of a document from its start to its end, without copying it. Text, comments
// ("<!-- -->"), declarations ("<!DOCTYPE ...>"), processing instructions and every "<" that does
// not open a tag are passed over; attribute values may hold ">" and "<". The piece outlives the
// scanner.
class HtmlTagScanner {
public:
    // `piece`: the document's bytes from position `base` on.
    HtmlTagScanner(std::string_view piece, std::size_t base) : m_text(piece), m_base(base) {}

    // The next tag; false when the piece holds no more.
    bool Next(HtmlTag& tag);
    // After the start tag of an element whose content is text (a script, a style sheet), passes
    // over that text: the next tag is its end tag, if the piece holds it.
    void SkipRawText(std::string_view name);
    // Inside svg or math, "<![CDATA[" runs to "]]>"; elsewhere it is a declaration.
    void SetForeignContent(bool foreign) { m_foreign = foreign; }

    // After Next returned false: whether the piece ends inside a tag, a comment or a declaration
    // rather than in text.
    bool EndedInMarkup() const { return m_endedInMarkup; }
    // The bytes of a tag's name, as written.
    std::string_view Name(const HtmlTag& tag) const {
        return m_text.substr(tag.nameStart - m_base, tag.nameEnd - tag.nameStart);
    }

private:
    // The end of a tag whose name ends at i: past its attributes and its ">"; npos when the piece
    // ends first.
    std::size_t TagEnd(std::size_t i, bool& selfClosing) const;
    // Past the first `closing` at or after i; npos when the piece ends first.
    std::size_t After(std::size_t i, std::string_view closing) const;
    std::size_t CommentEnd(std::size_t i) const;
    // Reads the tag whose "<" is at open; false when the piece ends inside it.
    bool ReadTag(HtmlTag& tag, std::size_t open, std::size_t nameStart, bool isEnd);
    // Moves on to `to`; npos: the piece ends in markup, and false.
    bool PassOver(std::size_t to);

    std::string_view m_text;
    std::size_t m_base;
    std::size_t m_pos = 0;
    bool m_foreign = false;
    bool m_endedInMarkup = false;
};

}  // namespace orvane
