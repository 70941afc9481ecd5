// Tests of the tag logic over real markup: the matching tag, the element to select and the
// innermost element left open, malformed markup included, where the answer is "none".
#include <gtest/gtest.h>

#include <string>

#include "editor/MemoryTextModel.h"
#include "editor/TagMatching.h"

namespace orvane {
namespace {

constexpr std::size_t npos = std::string::npos;

// Markup with marks that are not part of it: '|' the caret, '^' where the expected tag starts,
// '[' and ']' a selection, '{' and '}' the expected range.
struct Marked {
    std::string text;
    std::size_t caret = npos, expected = npos, from = npos, to = npos, rangeStart = npos, rangeEnd = npos;

    explicit Marked(std::string_view marked) {
        for (char c : marked) {
            std::size_t* mark = c == '|'   ? &caret
                                : c == '^' ? &expected
                                : c == '[' ? &from
                                : c == ']' ? &to
                                : c == '{' ? &rangeStart
                                : c == '}' ? &rangeEnd
                                           : nullptr;
            if (mark)
                *mark = text.size();
            else
                text += c;
        }
    }
};

struct MatchCase {
    const char* markup;  // '|' the caret; '^' the matching tag's "<", none when nothing matches
    TagPlace place = TagPlace::Name;
};

TEST(TagMatching, FindsTheMatchAsHtmlParsesTheMarkup) {
    const MatchCase cases[] = {
        // Plain nesting, either way, with names in any case.
        {"^<div><p>x</p></|div>"},
        {"<d|iv><p>x</p>^</div>"},
        {"<|DIV>text^</div>"},
        {"^<div><div>a</div></|div>"},
        {"<div>^<div>a</|div></div>"},
        {"<|my-widget>x^</My-Widget>"},
        // The caret right before the "<", and at the end of the name.
        {"|<div>x^</div>"},
        {"<div|>x^</div>"},
        // Comments, declarations and processing instructions hold no tags.
        {"^<div><!-- </div> --></|div>"},
        {"<!DOCTYPE html><?xml version=\"1.0\"?>^<html><body></body></|html>"},
        {"<|b>x</ b>^</b>"},
        // Script, style and textarea content is text up to its own end tag.
        {"^<script>if (a</div>) x = '<b>';</|script>"},
        {"<|div><script>var s = '</div>';</script><style>p>b{}</style>^</div>"},
        {"^<script>x = '</scripts>';</|script>"},
        {"<|textarea><b>^</textarea>"},
        // Attribute values may hold ">" and "<"; a "<" in text opens nothing.
        {"<|a title=\"x > y\" href='<b>'>link^</a>"},
        {"<|b>1 < 2 and 3 <= 4^</b>"},
        // "/>" ends an element only inside svg or math.
        {"<svg>^<g><circle r=\"1\"/></|g></svg>"},
        {"<|div/>text^</div>"},
        // End tags HTML lets a document leave out end the elements around them.
        {"<|p>para^</p>"},
        {"^<ul><li>one<li>two</|ul>"},
        {"<ul><|li>a<ul><li>b</li></ul>^</li></ul>"},
        {"<table>^<tr><td>a<td>b</|tr></table>"},
        {"^<b><i>x</|b></i>"},
        // Anywhere in the tag, and between two tags the second one.
        {"<div cl|ass=\"a\">x^</div>", TagPlace::Anywhere},
        {"<b>x</b>|<i>y^</i>", TagPlace::Anywhere},
        {"^<b>x</b>|", TagPlace::Anywhere},
    };
    for (const MatchCase& c : cases) {
        const Marked m(c.markup);
        const MemoryTextModel text(m.text);
        const TagAtPosition at = FindTagAt(text, m.caret, c.place);
        EXPECT_TRUE(at.found) << c.markup;
        ASSERT_TRUE(at.matched) << c.markup;
        EXPECT_EQ(at.match.start, m.expected) << c.markup;
        EXPECT_NE(at.match.isEnd, at.tag.isEnd) << c.markup;
    }
}

TEST(TagMatching, MalformedMarkupHasNoMatchRatherThanAWrongOne) {
    const MatchCase cases[] = {
        {"<p><|br>text</p>"},                                      // a void element
        {"<|img src=a.png></img>"},                                // its stray end tag is not its match
        {"<P>a<|TAB ID=t1>b</P>"},                                 // an empty element of the older vocabulary
        {"<ul><|li>one<li>two</ul>"},                              // ended by the next item
        {"<|p>para<div>block</div>"},                              // ended by a block
        {"<table><tr><|td>a<td>b</tr></table>"},                   // ended by the next cell
        {"<select><|option>a<option>b</select>"},                  // ended by the next option
        {"<dl><|dt>a<dd>b</dl>"},                                  // ended by its description
        {"<|h1>a<h2>b</h2>"},                                      // ended by the next heading
        {"<b><|i>x</b></i>"},                                      // misnested: ended by </b>
        {"<|div><p>text"},                                         // never closed
        {"<p>text</p></|div>"},                                    // a stray end tag
        {"<div><table><tr><td>x</|div></td></tr></table></div>"},  // cannot reach out of a cell
        {"<|div><!-- </div>"},                                     // the end tag is in an unclosed comment
        {"<div><!-- </d|iv> --></div>"},                           // the caret is inside a comment
        {"<script>if (a <|b) x = 1;</script></b>"},                // the caret is inside a script
        {"<|p>text</"},                                            // a stray "</" at the end
        {"<|a href=\"x>text</a>"},                                 // an unclosed quote swallows the rest
    };
    for (const MatchCase& c : cases) {
        const Marked m(c.markup);
        const MemoryTextModel text(m.text);
        EXPECT_FALSE(FindTagAt(text, m.caret, c.place).matched) << c.markup;
    }
}

TEST(TagMatching, ACaretAwayFromTagNamesIsAtNoTag) {
    for (const char* markup : {"<p>te|xt</p>", "<p class=\"a|\">x</p>", "<p>|text</p>", "a <| b",
                               "<!-|- x -->", "|", "<p>x</p>|"}) {
        const Marked m(markup);
        const MemoryTextModel text(m.text);
        EXPECT_FALSE(FindTagAt(text, m.caret, TagPlace::Name).found) << markup;
    }
}

// Beyond the reach nothing is read: a match there is not found, and a piece that starts inside a
// comment or a script is not mistaken for markup.
TEST(TagMatching, ReadsOnlyWithinItsReach) {
    const std::string filler(100, 'x');
    struct Case {
        std::string markup;
        std::size_t reach;
        bool matched;
    };
    const Case cases[] = {
        {"<|div>" + filler + "</div>", 1 << 20, true},
        {"<|div>" + filler + "</div>", 50, false},
        {"<div>" + filler + "</|div>", 50, false},
        {"<b><!-- " + filler + " <b> --></|b>", 1 << 20, true},
        {"<b><!-- " + filler + " <b> --></|b>", 40, false},
        {"<b><script>" + filler + " <b> </script></|b>", 40, false},
        {"<b><style>" + filler + " <b> </STYLE></|b>", 40, false},
    };
    for (const Case& c : cases) {
        const Marked m(c.markup);
        const MemoryTextModel text(m.text);
        EXPECT_EQ(FindTagAt(text, m.caret, TagPlace::Name, c.reach).matched, c.matched) << c.markup;
    }
}

TEST(TagMatching, ElementToSelect) {
    const char* cases[] = {
        "{<ul><li>a<li>b</u|l>}",  // at a tag: its element
        "<ul>{<l|i>a}<li>b</ul>",  // to where HTML ends it
        "<ul><li>a{<l|i>b}</ul>",
        "<p>{<b>te|xt</b>}</p>",   // in text: the element around it
        "{<p>[<b>text</b>]</p>}",  // a whole element selected: the one around it
        "<p>{<b>t[ex]t</b>}</p>",
        "<p>{<b|r>}</p>",             // a void element is its tag
        "{<div><!-- a|b --></div>}",  // comments are not elements
        "<div>{<p>te|xt}",            // the end of the text ends what is open
        "{<script>if (a <|b) x();</script>}",
        "te|xt",  // nothing
        "<p>a</p>te|xt",
        "<b><i>x</b>te|xt</i>",  // a stray end tag is no element
    };
    for (const char* markup : cases) {
        const Marked m(markup);
        const MemoryTextModel text(m.text);
        const std::size_t from = m.from != npos ? m.from : m.caret, to = m.to != npos ? m.to : m.caret;
        const TextRange range = ElementToSelect(text, from, to);
        ASSERT_EQ(range.found, m.rangeStart != npos) << markup;
        if (!range.found) continue;
        EXPECT_EQ(range.start, m.rangeStart) << markup;
        EXPECT_EQ(range.end, m.rangeEnd) << markup;
    }
}

TEST(TagMatching, InnermostOpenElement) {
    struct Case {
        const char* markup;  // '|' the position
        const char* open;    // the innermost element left open there, as written
    };
    const Case cases[] = {
        {"<div><p>text|", "p"},
        {"<DIV>text|", "DIV"},
        {"<div><div></div>|", "div"},
        {"<ul><li>one<li>two|", "li"},
        {"<p>a<br>b<img src=x.png>|", "p"},
        {"<table><tr><td>a|", "td"},
        {"<body><p>a</p>|", "body"},
        {"<div><!-- <span> -->|", "div"},
        {"<div><script>if (a<b) {|", "script"},
        {"<svg><circle r=\"2\"/>|", "svg"},
        {"<div><my-tag>x|</my-tag>", "my-tag"},
        // Nothing is left open, or the position is inside markup.
        {"<p>a</p>|", ""},
        {"<p>a<div>b</div>|", ""},
        {"<b><i>x</b>|", ""},
        {"text|", ""},
        {"<div><!-- <span> |", ""},
        {"<div><a href=\"x|", ""},
        {"<div><a |", ""},
    };
    for (const Case& c : cases) {
        const Marked m(c.markup);
        const MemoryTextModel text(m.text);
        EXPECT_EQ(InnermostOpenElement(text, m.caret), c.open) << c.markup;
    }
}

TEST(TagMatching, EndTagCompletion) {
    struct Case {
        const char* markup;
        const char* completion;
    };
    const Case cases[] = {
        {"<div><p>text</|", "p>"},
        {"<div><P>text|", "</P>"},
        {"<ul><li>a</li></|", "ul>"},
        {"<p>text</p></|", ""},
        {"text|", ""},
        {"<div><a href=\"</|", ""},
    };
    for (const Case& c : cases) {
        const Marked m(c.markup);
        const MemoryTextModel text(m.text);
        EXPECT_EQ(EndTagCompletion(text, m.caret), c.completion) << c.markup;
    }
}

}  // namespace
}  // namespace orvane
