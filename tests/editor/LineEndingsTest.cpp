// Tests of a document's line-ending kind, found from its loaded text piece by piece, and of the line
// breaks an inserted text takes in each kind.
#include <gtest/gtest.h>

#include <string>

#include "editor/LineEndings.h"
#include "tests/support/Pieces.h"

namespace orvane {
namespace {

struct KindCase {
    const char* name;
    std::string text;
    LineEndings kind;
};

const KindCase kKinds[] = {
    {"no text", "", LineEndings::Crlf},
    {"no line break", "<P>one line</P>", LineEndings::Crlf},
    {"CRLF only", "a\r\nb\r\n", LineEndings::Crlf},
    {"LF only", "a\nb\n", LineEndings::Lf},
    {"one LF, no final break", "a\nb", LineEndings::Lf},
    {"LF and CRLF", "a\nb\r\nc", LineEndings::Mixed},
    {"a lone CR", "a\rb", LineEndings::Mixed},
    {"CR at the very end", "a\r", LineEndings::Mixed},
    {"LF and a lone CR", "a\nb\rc\n", LineEndings::Mixed},
    {"CR LF reversed", "a\n\rb", LineEndings::Mixed},
    {"NUL and invalid bytes around LF", std::string("\0\xff\n\xfe", 4), LineEndings::Lf},
};

// In any pieces: a "\r\n" split across two of them is one break.
TEST(LineEndingScanner, KindOfTextInAnyPieces) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineEndingsOf(c.text), c.kind);
        for (const test::Cut& cut : test::WaysToCut(c.text)) {
            LineEndingScanner scanner;
            for (std::string_view piece : cut.pieces) scanner.Feed(piece);
            EXPECT_EQ(scanner.Kind(), c.kind) << cut.name;
        }
    }
}

TEST(LineEndings, InsertedTextTakesTheDocumentsBreaks) {
    struct Case {
        const char* text;
        const char* lf;  // in an LF document; in the others the text is unchanged
    };
    const Case cases[] = {
        {"<CENTER>\r\n\r\n</CENTER>", "<CENTER>\n\n</CENTER>"},
        {"<BR>\r\n", "<BR>\n"},
        {"<B></B>", "<B></B>"},
        {"", ""},
        // Only the pair is a line break of the inserted texts; a lone CR or LF stays as it is.
        {"a\rb\nc\r\n", "a\rb\nc\n"},
        {"\r\r\n\n", "\r\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WithLineEndings(c.text, LineEndings::Lf), c.lf);
        EXPECT_EQ(WithLineEndings(c.text, LineEndings::Crlf), c.text);
        EXPECT_EQ(WithLineEndings(c.text, LineEndings::Mixed), c.text);
    }
}

}  // namespace
}  // namespace orvane
