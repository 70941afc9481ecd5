// Tests of the markup check: real mistakes found at their line, column and byte; clean pages with
// no report; positions in CRLF, 8-bit and UTF-8 text, after tabs, a byte-order mark and bytes that
// HTML Tidy reads in its own way.
#include <gtest/gtest.h>

#include <string>

#include "editor/MarkupCheck.h"
#include "resources/CommandIds.h"
#include "tests/support/ViewHarness.h"

namespace orvane {
namespace {

const std::string kHead =
    "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta "
    "charset=\"utf-8\">\n<title>t</title>\n</head>\n<body>\n";
const std::string kEnd = "</body>\n</html>\n";
constexpr std::size_t kBodyLine = 8;  // the first line after kHead

std::string Page(const std::string& body) {
    return kHead + body + kEnd;
}

std::string Describe(const std::vector<MarkupProblem>& problems) {
    std::string text;
    for (const MarkupProblem& p : problems)
        text += std::to_string(p.line) + ":" + std::to_string(p.column) + " @" + std::to_string(p.offset) +
                (p.severity == ProblemSeverity::Error ? " error " : " warning ") + p.message + "\n";
    return text;
}

// The problem whose message holds `words`, or null.
const MarkupProblem* FindProblem(const std::vector<MarkupProblem>& problems, const std::string& words) {
    for (const MarkupProblem& p : problems)
        if (p.message.find(words) != std::string::npos) return &p;
    return nullptr;
}

struct MistakeCase {
    const char* name;
    std::string body;     // the page's body, from line kBodyLine on
    std::string message;  // words of the report
    std::size_t line;     // within the page
    std::size_t column;
    std::string at;  // the report is about the first place in the body where this stands
};

TEST(MarkupCheckTest, EachMistakeIsReportedWhereItIs) {
    const MistakeCase cases[] = {
        {"unclosed element", "<p>a</p>\n  <div>\n<p>b</p>\n", "missing </div>", kBodyLine + 1, 3, "<div>"},
        {"misnested elements", "<p><B><I>x</B></I></p>\n", "replacing unexpected b", kBodyLine, 7, "<I>"},
        {"misnested elements, the end", "<p><B><I>x</B></I></p>\n", "inserting implicit <i>", kBodyLine, 15,
         "</I>"},
        {"unknown attribute", "<p>x</p>\n<p class=\"a\" colour=\"red\">y</p>\n",
         "proprietary attribute \"colour\"", kBodyLine + 1, 1, "<p class"},
        {"missing alt", "<p>see <img src=\"a.png\"></p>\n", "lacks \"alt\" attribute", kBodyLine, 8, "<img"},
        {"stray end tag", "<div>x</div>\n<div>y</P></div>\n", "inserting implicit <p>", kBodyLine + 1, 7,
         "</P>"},
        {"bad entity", "<p>a &amp; b &nosuch; c</p>\n", "unknown entity \"&nosuch\"", kBodyLine, 14,
         "&nosuch;"},
    };
    for (const MistakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string page = Page(c.body);
        const auto problems = CheckMarkup(page, TextEncoding::Utf8, 8);
        const MarkupProblem* found = FindProblem(problems, c.message);
        ASSERT_NE(found, nullptr) << Describe(problems);
        EXPECT_EQ(found->severity, ProblemSeverity::Warning);
        EXPECT_EQ(found->line, c.line);
        EXPECT_EQ(found->column, c.column);
        EXPECT_EQ(found->offset, kHead.size() + c.body.find(c.at));
    }
}

TEST(MarkupCheckTest, ProblemsComeInTheOrderOfTheirPlaces) {
    const std::string page = Page("<p>&nosuch;</p>\n<p><img src=\"a.png\"></i></p>\n");
    const auto problems = CheckMarkup(page, TextEncoding::Utf8, 8);
    ASSERT_EQ(problems.size(), 3u) << Describe(problems);
    for (std::size_t i = 1; i < problems.size(); ++i) EXPECT_LE(problems[i - 1].offset, problems[i].offset);
}

TEST(MarkupCheckTest, AnErrorIsAnError) {
    // Tidy gives up on an element it cannot close: an error, not a warning.
    const std::string page = Page("<p>x</p>\n<table><tr><td>a</td></tr></table>\n<xyz>q</xyz>\n");
    const auto problems = CheckMarkup(page, TextEncoding::Utf8, 8);
    const MarkupProblem* found = FindProblem(problems, "<xyz> is not recognized");
    ASSERT_NE(found, nullptr) << Describe(problems);
    EXPECT_EQ(found->severity, ProblemSeverity::Error);
    EXPECT_EQ(found->offset, page.find("<xyz>"));
}

TEST(MarkupCheckTest, ACleanPageHasNoProblem) {
    const std::string page =
        "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head>\r\n<meta "
        "charset=\"utf-8\">\r\n<title>Über</title>\r\n"
        "<link rel=\"stylesheet\" href=\"s.css\">\r\n</head>\r\n<body>\r\n<header><nav><a "
        "href=\"#a\">A</a></nav>"
        "</header>\r\n<main>\r\n<h1 id=\"a\">Grüße &amp; more&nbsp;&#x20AC;</h1>\r\n\t<p>One<br>two</p>\r\n"
        "<ul><li>a<li>b</ul>\r\n<img src=\"x.png\" alt=\"\">\r\n<div></div>\r\n"
        "<table><tr><th>h<td>d</table>\r\n<form action=\"/f\"><input type=\"email\" name=\"e\" required>"
        "<button>Go</button></form>\r\n<section><p>text</p></section>\r\n</main>\r\n"
        "<script>if (1 < 2) {}</script>\r\n</body>\r\n</html>\r\n";
    const auto problems = CheckMarkup(page, TextEncoding::Utf8, 8);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST(MarkupCheckTest, TheHtml5SkeletonHasNoProblem) {
    for (const char* lineBreak : {"\r\n", "\n"}) {
        SCOPED_TRACE(lineBreak);
        test::ViewHarness h;
        h.text.LoadText(lineBreak);  // a document of this kind of line breaks
        h.text.SetSelection(0, h.text.Length(), true);
        ASSERT_TRUE(h.view.ExecuteCommand(ID_HTML5_SKELETON));
        const std::string text = h.text.GetText();
        ASSERT_NE(text.find("<!DOCTYPE html>"), std::string::npos);
        const auto problems = CheckMarkup(text, TextEncoding::Utf8, 8);
        EXPECT_TRUE(problems.empty()) << Describe(problems);
    }
}

// Each line puts some bytes before an end tag nothing opened; the report must land on that tag's
// '<', and the column must be the status bar's.
std::string WithLineBreaks(const std::string& text, const std::string& lineBreak) {
    std::string out;
    for (char ch : text) {
        if (ch == '\n')
            out += lineBreak;
        else
            out += ch;
    }
    return out;
}

struct PlaceCase {
    const char* name;
    TextEncoding encoding;
    std::string before;  // the bytes before "</i>" on its line
    std::size_t column;  // the status bar's column of the '<', with tabs of 4
};

TEST(MarkupCheckTest, PositionsLandOnTheByteTheyAreAbout) {
    const PlaceCase cases[] = {
        {"ASCII", TextEncoding::Utf8, "ab", 3},
        {"tabs", TextEncoding::Utf8, "\ta\t", 9},
        {"UTF-8 characters", TextEncoding::Utf8, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 4},
        {"8-bit characters", TextEncoding::Latin1, "\xE9\xE9\xFF", 4},
        {"8-bit undefined in Windows-1252", TextEncoding::Latin1, "a\x81\x8D\x8F\x90\x9D!", 8},
        {"8-bit C1 characters", TextEncoding::Latin1, "\x80\x85\x9F", 4},
        {"control characters", TextEncoding::Utf8, "a\x01\x0B\x0C\x1F\x7F", 7},
        {"NUL bytes", TextEncoding::Utf8, std::string("a\0\0b", 4), 5},
        {"8-bit NUL bytes", TextEncoding::Latin1, std::string("\xE9\0b", 3), 4},
        {"a stray continuation byte", TextEncoding::Utf8, "\x80\xBF", 3},
        {"a cut-short character before ASCII", TextEncoding::Utf8, "\xE2\x82-", 4},
        {"a cut-short character before a tag", TextEncoding::Utf8, "\xF0\x9F\x98", 4},
        {"an overlong form", TextEncoding::Utf8, "\xC0\xAF", 3},
        {"a surrogate", TextEncoding::Utf8, "\xED\xA0\x80", 4},
        {"beyond U+10FFFF", TextEncoding::Utf8, "\xF4\x90\x80\x80", 5},
        {"a noncharacter", TextEncoding::Utf8, "\xEF\xB7\x90", 4},
        {"five- and six-byte forms", TextEncoding::Utf8, "\xF8\x88\x80\x80\x80\xFC\x84\x80\x80\x80\x80", 12},
        {"bytes that never start a character", TextEncoding::Utf8, "\xFE\xFF", 3},
    };
    for (const char* lineBreak : {"\n", "\r\n", "\r"}) {
        for (const PlaceCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (lineBreak[0] == '\n' ? " LF"
                                                : lineBreak[1]       ? " CRLF"
                                                                     : " CR"));
            const std::string head = WithLineBreaks(kHead + "<p>x</p>\n", lineBreak);
            const std::string page = head + c.before + "</i>" + lineBreak + "</body></html>" + lineBreak;
            const auto problems = CheckMarkup(page, c.encoding, 4);
            const MarkupProblem* found = FindProblem(problems, "discarding unexpected </i>");
            ASSERT_NE(found, nullptr) << Describe(problems);
            EXPECT_EQ(found->offset, head.size() + c.before.size()) << Describe(problems);
            EXPECT_EQ(found->line, kBodyLine + 1);
            EXPECT_EQ(found->column, c.column);
        }
    }
}

TEST(MarkupCheckTest, TheByteOrderMarkIsNoColumn) {
    const std::string mark = "\xEF\xBB\xBF";
    // Tidy reads a marked text as UTF-8 even where the document is shown as 8-bit text.
    for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Latin1}) {
        const std::string page = mark +
                                 "<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body>"
                                 "\xC3\xA9</i></body></html>\n";
        const auto problems = CheckMarkup(page, encoding, 8);
        ASSERT_EQ(problems.size(), 1u) << Describe(problems);
        EXPECT_EQ(problems[0].offset, page.find("</i>"));
        EXPECT_EQ(problems[0].line, 1u);
        if (encoding == TextEncoding::Utf8) {
            EXPECT_EQ(problems[0].column, page.find("</i>") - 3);
        }
    }
}

TEST(MarkupCheckTest, ADroppedCharacterIsReportedOnItsOwnByte) {
    const std::string page = Page(
        "<p>a\x81"
        "b</p>\n");
    const auto problems = CheckMarkup(page, TextEncoding::Latin1, 8);
    const MarkupProblem* found = FindProblem(problems, "discarding invalid character code 129");
    ASSERT_NE(found, nullptr) << Describe(problems);
    EXPECT_EQ(found->offset, page.find('\x81'));
}

TEST(MarkupCheckTest, AReportAfterTheLastLineLandsAtTheEnd) {
    const std::string page = Page("<p>x</p>\n<div>\n");
    const std::string unclosed = page.substr(0, page.size() - kEnd.size());  // no end tags at all
    const auto problems = CheckMarkup(unclosed, TextEncoding::Utf8, 8);
    for (const MarkupProblem& p : problems) EXPECT_LE(p.offset, unclosed.size());
    EXPECT_NE(FindProblem(problems, "missing </div>"), nullptr) << Describe(problems);
}

TEST(MarkupCheckTest, TheTextIsNotChanged) {
    const std::string page = Page("<p><B><I>x</B></I> &nosuch; <img src=\"a\"></p>\n");
    const std::string copy = page;
    CheckMarkup(page, TextEncoding::Utf8, 8);
    EXPECT_EQ(page, copy);
}

// The document type decides the rules: HTML5's where none is declared or Tidy does not know the
// public identifier, the old rules where it does, under which CENTER and FONT are sound. The
// Document Type dialog writes "PUBLIC=", which Tidy would drop with all the text after it,
// unchecked: the check reports the "=" and reads it as a space.
struct DoctypeCase {
    std::string declaration;
    bool equals;
    bool html5Rules;
};

TEST(MarkupCheckTest, EachDocumentTypeIsCheckedByItsOwnRules) {
    const DoctypeCase cases[] = {
        {"<!DOCTYPE html>", false, true},
        {"", false, true},
        {"<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">", false, false},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">", false, false},
        {"<!DOCTYPE HTML PUBLIC=\"//W3O//DTD W3 HTML 3.0//EN\">", true, true},
        {"<!DOCTYPE HTML PUBLIC=\"//IETF//DTD HTML 2.0//EN\">", true, true},
        {"<!DOCTYPE HTML PUBLIC=\"//Netscape Comm. Corp.//DTD HTML//EN\">", true, true},
        {"<!DOCTYPE HTML PUBLIC=\"//Microsoft Corp.//DTD HTML//EN\">", true, true},
    };
    for (const DoctypeCase& c : cases) {
        SCOPED_TRACE(c.declaration);
        const std::string page =
            c.declaration +
            "\r\n<HTML>\r\n<HEAD>\r\n<TITLE>Document Title</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
            "<CENTER><FONT SIZE=\"2\">x</FONT></CENTER>\r\n<IMG SRC=\"a.gif\">\r\n</BODY>\r\n</HTML>\r\n";
        const std::string copy = page;
        const auto problems = CheckMarkup(page, TextEncoding::Utf8, 8);
        EXPECT_EQ(page, copy);
        const MarkupProblem* equals = FindProblem(problems, "\"=\" after PUBLIC");
        EXPECT_EQ(equals != nullptr, c.equals) << Describe(problems);
        if (equals) {
            EXPECT_EQ(equals->offset, page.find('='));
            EXPECT_EQ(equals->line, 1u);
            EXPECT_EQ(equals->column, 22u);
            EXPECT_EQ(&problems.front(), equals);
        }
        EXPECT_EQ(FindProblem(problems, "malformed <!DOCTYPE>") != nullptr, c.equals) << Describe(problems);
        EXPECT_EQ(FindProblem(problems, "<center> element removed from HTML5") != nullptr, c.html5Rules)
            << Describe(problems);
        // The whole text is checked, whatever its declaration.
        const MarkupProblem* alt = FindProblem(problems, "lacks \"alt\"");
        ASSERT_NE(alt, nullptr) << Describe(problems);
        EXPECT_EQ(alt->offset, page.find("<IMG"));
        EXPECT_EQ(FindProblem(problems, "missing <!DOCTYPE>") != nullptr, c.declaration.empty());
    }
}

}  // namespace
}  // namespace orvane
