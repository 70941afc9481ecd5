// Tests of what the view's insertions make of a document's own text: the line breaks of an LF
// document, and the byte-order mark a UTF-8 document starts with, which stays first.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "editor/LineNavigation.h"
#include "editor/Snippets.h"
#include "resources/CommandIds.h"
#include "tests/support/ViewHarness.h"

namespace orvane {
namespace {

using test::ViewHarness;

const std::string kMark = "\xEF\xBB\xBF";

// A loaded document of each line-ending kind, the caret at its end.
struct Document {
    const char* name;
    std::string text;
    bool lf;
};

const Document kDocuments[] = {
    {"LF", "<P>a\n<P>b\n", true},        {"LF, no final break", "<P>a\n<P>b", true},
    {"CRLF", "<P>a\r\n<P>b\r\n", false}, {"mixed", "<P>a\n<P>b\r\n", false},
    {"no line break", "<P>a", false},    {"a lone CR", "<P>a\r<P>b", false},
};

void LoadAtEnd(ViewHarness& h, const std::string& text) {
    h.text.LoadText(text);
    h.text.SetSelection(text.size(), text.size(), true);
}

// An LF document's insertions carry no CR; every other document gets each snippet exactly.
TEST(LineEndingsOfInsertions, EverySnippetTakesTheDocumentsBreaks) {
    for (const Document& doc : kDocuments) {
        for (const Snippet& snippet : SnippetTable()) {
            SCOPED_TRACE(std::string(doc.name) + ": " + snippet.text);
            ViewHarness h;
            LoadAtEnd(h, doc.text);
            ASSERT_TRUE(h.view.ExecuteCommand(snippet.command));
            const std::string inserted = h.text.GetText().substr(doc.text.size());
            if (doc.lf) {
                // No CR, and the snippet again with each LF made CRLF.
                EXPECT_EQ(inserted.find('\r'), std::string::npos) << inserted;
                std::string back;
                for (char c : inserted) c == '\n' ? back += "\r\n" : back += c;
                EXPECT_EQ(back, snippet.text);
            } else {
                EXPECT_EQ(inserted, snippet.text);
            }
        }
    }
}

// The carets of the primitives are counted in the text as inserted ("|" marks the caret).
TEST(LineEndingsOfInsertions, CaretsInAnLfDocument) {
    const std::pair<std::uint16_t, std::string_view> cases[] = {
        {ID_CENTER, "<CENTER>\n|\n</CENTER>"},
        {ID_HEAD, "<HEAD>\n|\n</HEAD>"},
        {ID_LINE_BREAK, "<BR>\n|"},
        {ID_BOLD, "<B>|</B>"},
        {ID_HEADING2, "<H2>|</H2>"},
        {ID_COMMENT, "<!- |  ->"},
    };
    const std::string doc = "<P>a\n";
    for (const auto& [command, marked] : cases) {
        SCOPED_TRACE(std::string(marked));
        const std::size_t caret = marked.find('|');
        const std::string inserted =
            std::string(marked.substr(0, caret)) + std::string(marked.substr(caret + 1));
        ViewHarness h;
        LoadAtEnd(h, doc);
        ASSERT_TRUE(h.view.ExecuteCommand(command));
        EXPECT_EQ(h.text.GetText(), doc + inserted);
        EXPECT_EQ(h.Caret(), doc.size() + caret);
    }
}

// The skeleton and the dialogs' texts: fixed texts, a dialog's own breaks and those it is wrapped in.
TEST(LineEndingsOfInsertions, SkeletonAndDialogTextsInAnLfDocument) {
    for (const Document& doc : kDocuments) {
        SCOPED_TRACE(doc.name);
        ViewHarness h;
        LoadAtEnd(h, doc.text);
        h.dialogs.PushOk();
        h.dialogs.PushOk();
        h.view.OnInsertStandardTags();
        const std::string crlf =
            "<!DOCTYPE HTML PUBLIC=\"//W3O//DTD W3 HTML 3.0//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
            "<TITLE>Document Title</TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>\r\n";
        const std::string lf =
            "<!DOCTYPE HTML PUBLIC=\"//W3O//DTD W3 HTML 3.0//EN\">\n<HTML>\n<HEAD>\n"
            "<TITLE>Document Title</TITLE>\n</HEAD>\n<BODY>\n\n</BODY>\n</HTML>\n";
        const std::string& skeleton = doc.lf ? lf : crlf;
        EXPECT_EQ(h.text.GetText(), doc.text + skeleton);
        // On the empty line of the body.
        EXPECT_EQ(h.Caret(), doc.text.size() + skeleton.find("<BODY>") + (doc.lf ? 7 : 8));
    }
}

TEST(LineEndingsOfInsertions, KindIsThatOfTheLoadedTextNotOfLaterEdits) {
    ViewHarness h;
    LoadAtEnd(h, "a\nb\n");
    EXPECT_EQ(h.text.LineEndingKind(), LineEndings::Lf);
    h.view.InsertText("\r\n\r\n");
    EXPECT_EQ(h.text.GetText(), "a\nb\n\n\n");
    EXPECT_EQ(h.text.LineEndingKind(), LineEndings::Lf);
    h.text.LoadText("a\r\nb");
    EXPECT_EQ(h.text.LineEndingKind(), LineEndings::Crlf);
    h.view.InsertText("<BR>\r\n");
    EXPECT_EQ(h.text.GetText(), "<BR>\r\na\r\nb");
}

// The caret and every insertion stay after the mark: the start of the text, the whole text
// selected, Go to Line 1, the skeleton at the top.
TEST(ByteOrderMark, NothingGoesBeforeIt) {
    const std::string body = "<P>one\r\n<P>two";
    ViewHarness h;
    h.text.LoadText(kMark + body);
    EXPECT_EQ(h.text.LowestPosition(), 3u);
    EXPECT_EQ(h.Caret(), 3u) << "a loaded file's caret";

    h.text.SetSelection(0, 0, false);
    EXPECT_EQ(h.text.GetSelection().start, 3u);
    h.view.InsertText("X");
    EXPECT_EQ(h.text.GetText(), kMark + "X" + body);

    h.text.SetSelection(0, h.text.Length(), false);
    h.view.InsertTag("<B></B>");
    EXPECT_EQ(h.text.GetText(), kMark + "<B></B>");
    EXPECT_EQ(h.Caret(), 6u);

    h.text.LoadText(kMark + body);
    h.text.SetSelection(body.size(), body.size(), false);
    GoToLineNumber(h.text, 1);
    EXPECT_EQ(h.Caret(), 3u);

    h.text.SetSelection(0, 0, false);
    h.dialogs.PushCancel();
    h.dialogs.PushCancel();
    h.view.OnInsertStandardTags();
    const std::string head = "<HTML>\r\n<HEAD>\r\n<TITLE>Document Title</TITLE>\r\n</HEAD>\r\n";
    EXPECT_EQ(h.text.GetText(), kMark + head + "\r\n</HTML>\r\n" + body);
    EXPECT_EQ(h.Caret(), 3 + head.size());
}

TEST(ByteOrderMark, OnlyAMarkAtTheStartOfUtf8TextCounts) {
    struct Case {
        const char* name;
        std::string text;
        TextEncoding encoding;
        std::size_t lowest;
    };
    const Case cases[] = {
        {"UTF-8 with the mark", kMark + "x", TextEncoding::Utf8, 3},
        {"the mark alone", kMark, TextEncoding::Utf8, 3},
        {"8-bit text: three characters", kMark + "x\xff", TextEncoding::Latin1, 0},
        {"the mark after the start", "x" + kMark, TextEncoding::Utf8, 0},
        {"two bytes of it", "\xEF\xBB", TextEncoding::Latin1, 0},
        {"empty", "", TextEncoding::Utf8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewHarness h;
        h.text.SetEncoding(c.encoding);
        h.text.LoadText(c.text);
        EXPECT_EQ(h.text.LowestPosition(), c.lowest);
        h.text.SetSelection(0, 0, true);
        EXPECT_EQ(h.Caret(), c.lowest);
    }
}

}  // namespace
}  // namespace orvane
