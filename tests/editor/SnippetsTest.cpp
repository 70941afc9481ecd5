// Tests of the fixed-snippet commands: each inserts its text in place of the selection, caret where its
// primitive puts it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/MemoryTextModel.h"
#include "editor/QuenView.h"
#include "editor/Snippets.h"
#include "resources/CommandIds.h"
#include "tests/support/NoDialogs.h"

namespace orvane {
namespace {

using test::NoDialogs;

// Where the caret lands, counted from the start of the inserted text, by the rule of the primitive.
std::size_t CaretByRule(const Snippet& s) {
    const std::string text = s.text;
    switch (s.primitive) {
        case Primitive::Text:
            return text.size();
        case Primitive::Tag:
            return text.find('>') + 1;
        case Primitive::Block:
            return text.find('\n') + 1;
        case Primitive::Heading:
            return ("<H" + std::to_string(s.level) + ">").size();
        case Primitive::Comment:
            return 4;
    }
    return 0;
}

// What the command inserts: the table's text, or for headings and comments what the primitive builds.
std::string InsertedByRule(const Snippet& s) {
    if (s.primitive == Primitive::Heading) {
        const std::string n = std::to_string(s.level);
        return "<H" + n + "></H" + n + ">";
    }
    if (s.primitive == Primitive::Comment) return "<!-   ->";
    return s.text;
}

struct Before {
    const char* name;
    std::string text;
    Selection sel;
};

// "abc|def" with the caret at 3, and "abc[text]def" with "text" selected: either way "abc" + snippet + "def".
const Before kBefore[] = {
    {"caret", "abcdef", {3, 3}},
    {"selection", "abctextdef", {3, 7}},
};

TEST(Snippets, EachCommandReplacesTheSelectionAndPlacesTheCaretByItsPrimitive) {
    NoDialogs dialogs;
    for (const Snippet& s : SnippetTable()) {
        for (const Before& before : kBefore) {
            SCOPED_TRACE(std::string(s.text) + " with " + before.name);
            MemoryTextModel text(before.text, before.sel);
            // Ask for the opposite of what the primitive will ask, so that its own request shows.
            text.SetSelection(before.sel.start, before.sel.end, s.primitive == Primitive::Comment);
            CQuenView view(text, dialogs);

            CommandState state;
            ASSERT_TRUE(view.QueryCommand(s.command, state));
            EXPECT_TRUE(state.enabled);
            ASSERT_TRUE(view.ExecuteCommand(s.command));

            EXPECT_EQ(text.GetText(), "abc" + InsertedByRule(s) + "def");
            const std::size_t caret = 3 + CaretByRule(s);
            EXPECT_EQ(text.GetSelection().start, caret);
            EXPECT_EQ(text.GetSelection().end, caret);
            EXPECT_TRUE(text.IsModified());
            if (s.primitive != Primitive::Text) {
                EXPECT_EQ(text.LastSelectionNoScroll(), s.primitive != Primitive::Comment)
                    << "only the comment scrolls the caret into view";
            }
        }
    }
}

// A few rows written out, so that a wrong rule above cannot pass by agreeing with itself.
TEST(Snippets, LiteralRows) {
    struct Row {
        std::uint16_t command;
        const char* inserted;
        std::size_t caret;
    };
    const Row rows[] = {
        {32774, "<CENTER>\r\n\r\n</CENTER>", 10},
        {32851, "<BR>\r\n", 6},
        {32809, "<!-   ->", 4},
        {32846, "<H6></H6>", 4},
        {32841, "<H1></H1>", 4},
        {32827, "<B></B>", 3},
        {32816, "<LI>", 4},
        {32778, "<PRE></PRE>", 5},
        {32780, "<STRONG></STRONG>", 8},
        {32808, "<HEAD>\r\n\r\n</HEAD>", 8},
        {32885, "<LISTING>\r\n\r\n</LISTING>", 11},
        {32872, "<WOBR></WOBR>", 6},
        {32864, "<BQ></BQ>", 4},
        {32866, "<NOTE></NOTE>", 6},
        {ID_HTML5_SECTION, "<section>\r\n\r\n</section>", 11},
        {ID_HTML5_FIGURE, "<figure>\r\n\r\n<figcaption></figcaption>\r\n</figure>", 10},
        {ID_HTML5_DETAILS, "<details><summary></summary>\r\n\r\n</details>", 30},
        {ID_HTML5_MARK, "<mark></mark>", 6},
        {ID_HTML5_TIME, "<time datetime=\"\"></time>", 18},
        {ID_HTML5_PICTURE,
         "<picture>\r\n<source srcset=\"\" type=\"image/webp\">\r\n<img src=\"\" alt=\"\">\r\n</picture>",
         11},
        {ID_HTML5_VIDEO, "<video src=\"\" controls></video>", 23},
        {ID_HTML5_AUDIO, "<audio src=\"\" controls></audio>", 23},
        {ID_HTML5_META_CHARSET, "<meta charset=\"utf-8\">\r\n", 24},
        {ID_HTML5_META_VIEWPORT,
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n", 70},
        {ID_HTML5_STYLESHEET, "<link rel=\"stylesheet\" href=\"\">\r\n", 33},
        {ID_HTML5_SCRIPT, "<script src=\"\"></script>\r\n", 26},
    };
    NoDialogs dialogs;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        MemoryTextModel text("xy", {1, 1});
        CQuenView view(text, dialogs);
        ASSERT_TRUE(view.ExecuteCommand(row.command));
        EXPECT_EQ(text.GetText(), std::string("x") + row.inserted + "y");
        EXPECT_EQ(text.GetSelection().start, 1 + row.caret);
        EXPECT_EQ(text.GetSelection().end, 1 + row.caret);
    }
}

// Fifty-five among the classic tag commands, and every HTML5 command but the skeleton, which is
// no fixed snippet.
TEST(Snippets, FiftyFiveTagCommandsEachOnce) {
    const auto table = SnippetTable();
    EXPECT_EQ(table.size(), 55u + 20u);
    std::set<std::uint16_t> commands;
    std::size_t classic = 0, html5 = 0;
    for (const Snippet& s : table) {
        (s.command <= ID_LAST_TAG_COMMAND ? classic : html5) += 1;
        EXPECT_TRUE(commands.insert(s.command).second) << "twice: " << s.command;
        EXPECT_TRUE(IsTagCommand(s.command)) << s.command;
        EXPECT_EQ(FindSnippet(s.command), &s);
        EXPECT_EQ(s.level != 0, s.primitive == Primitive::Heading) << s.text;
        EXPECT_NE(std::string(s.text), "");
    }
    EXPECT_EQ(classic, 55u);
    EXPECT_EQ(html5, 20u);
    for (CommandId id = ID_FIRST_HTML5_COMMAND; id < ID_HTML5_SKELETON; ++id)
        EXPECT_TRUE(FindSnippet(id)) << id;
    EXPECT_EQ(FindSnippet(ID_HTML5_SKELETON), nullptr);
}

// The HTML5 vocabulary is written in lower case: every tag name and attribute.
TEST(Snippets, TheHtml5SnippetsAreLowerCase) {
    for (const Snippet& s : SnippetTable()) {
        if (s.command < ID_FIRST_HTML5_COMMAND) continue;
        SCOPED_TRACE(s.text);
        bool inTag = false, inValue = false;
        for (const char* c = s.text; *c; ++c) {
            if (*c == '<') inTag = true;
            if (*c == '>') inTag = false;
            if (inTag && *c == '"') inValue = !inValue;
            if (inTag && !inValue) {
                EXPECT_FALSE(*c >= 'A' && *c <= 'Z') << *c;
            }
        }
    }
}

// Spot and Textarea have neither a snippet nor any handler in the view.
TEST(Snippets, SpotAndTextareaAreNotHandled) {
    NoDialogs dialogs;
    for (const std::uint16_t command : {std::uint16_t{32857}, std::uint16_t{32892}}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(FindSnippet(command), nullptr);
        MemoryTextModel text("abc", {1, 2});
        CQuenView view(text, dialogs);
        CommandState state;
        EXPECT_FALSE(view.QueryCommand(command, state));
        EXPECT_FALSE(view.ExecuteCommand(command));
        EXPECT_EQ(text.GetText(), "abc");
        EXPECT_FALSE(text.IsModified());
    }
    EXPECT_EQ(FindSnippet(0), nullptr);
    EXPECT_EQ(FindSnippet(ID_FILE_SAVE), nullptr);
}

}  // namespace
}  // namespace orvane
