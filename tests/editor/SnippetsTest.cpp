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

TEST(Snippets, FiftyFiveTagCommandsEachOnce) {
    const auto table = SnippetTable();
    EXPECT_EQ(table.size(), 55u);
    std::set<std::uint16_t> commands;
    for (const Snippet& s : table) {
        EXPECT_TRUE(commands.insert(s.command).second) << "twice: " << s.command;
        EXPECT_TRUE(IsTagCommand(s.command)) << s.command;
        EXPECT_EQ(FindSnippet(s.command), &s);
        EXPECT_EQ(s.level != 0, s.primitive == Primitive::Heading) << s.text;
        EXPECT_NE(std::string(s.text), "");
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
