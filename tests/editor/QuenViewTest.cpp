// Tests of the edit view: the insertion primitives at their edges, the enabling of the edit commands,
// printing, remembered strings.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/MemoryTextModel.h"
#include "editor/QuenView.h"
#include "editor/ViewPrinting.h"
#include "resources/CommandIds.h"
#include "tests/support/NoDialogs.h"

namespace orvane {
namespace {

using test::NoDialogs;

using Call = std::function<void(CQuenView&)>;

// These tests run a real CQuenView over an in-memory text model and check the text, the caret and
// the command states it leaves. The first group feeds the insertion primitives from tables: each
// one replaces the selection and then places the caret by a rule of its own. The Enabling suite
// brings model and view into some state and asks the view whether a command is available there.
// The View tests run the commands themselves. The clipboard is shared by the text models, so tests
// that depend on its content clear it first.
struct PrimitiveCase {
    const char* name;
    Call call;
    std::string inserted;
    std::size_t caret;  // absolute, after inserting at 100
};

// The worked examples: inserting at 100, with the caret there or with 100..120 selected.
TEST(Primitives, WorkedExamplesAtPositionHundred) {
    // The caret goes after the whole text for InsertText (6 characters, 106), after the first ">"
    // for a tag or heading ("<B>" gives 103, "<H1>" 104), and after the first line feed for a
    // block: "<CENTER>" is 8 and the line break 2, so 110. The comment's caret stands 4 in, after
    // the first of its three blanks.
    const PrimitiveCase cases[] = {
        {"InsertText", [](CQuenView& v) { v.InsertText("<BR>\r\n"); }, "<BR>\r\n", 106},
        {"InsertTag", [](CQuenView& v) { v.InsertTag("<B></B>"); }, "<B></B>", 103},
        {"InsertBlock", [](CQuenView& v) { v.InsertBlock("<CENTER>\r\n\r\n</CENTER>"); },
         "<CENTER>\r\n\r\n</CENTER>", 110},
        {"InsertHeading", [](CQuenView& v) { v.InsertHeading(1); }, "<H1></H1>", 104},
        {"InsertComment", [](CQuenView& v) { v.InsertComment(); }, "<!-   ->", 104},
    };
    // Three different letters, so that a character lost from or left over in either part shows up
    // in the comparison.
    const std::string head(100, 'h'), selected(20, 's'), tail(30, 't');
    NoDialogs dialogs;
    for (const PrimitiveCase& c : cases) {
        for (const bool withSelection : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (withSelection ? " over 100..120" : " at 100"));
            // With a selection the text is 150 characters long and 100..120 covers exactly the "s"
            // run. Both variants must end up with the same text and caret, because the insertion
            // takes the selection's place.
            MemoryTextModel text(head + (withSelection ? selected : "") + tail,
                                 {100, withSelection ? 120u : 100u});
            CQuenView view(text, dialogs);
            c.call(view);
            EXPECT_EQ(text.GetText(), head + c.inserted + tail);
            EXPECT_EQ(text.GetSelection().start, c.caret);
            EXPECT_EQ(text.GetSelection().end, c.caret);
        }
    }
}

TEST(Primitives, CaretEdgeCases) {
    // Here the caret values come from inserting at 2. When the character a primitive looks for is
    // missing, the caret stays at the start of the insertion, so 2. The long opening tag is 27
    // characters up to and including its ">", which gives 29. The view with an explicit length of
    // 3 carries the NUL byte, where a plain literal would end at it.
    const PrimitiveCase cases[] = {
        {"TagWithoutGreaterThanLeavesCaretAtStart", [](CQuenView& v) { v.InsertTag("plain text"); },
         "plain text", 2},
        {"BlockWithoutLineFeedLeavesCaretAtStart", [](CQuenView& v) { v.InsertBlock("<P></P>"); }, "<P></P>",
         2},
        {"BlockWithOnlyCarriageReturnLeavesCaretAtStart", [](CQuenView& v) { v.InsertBlock("<P>\r</P>"); },
         "<P>\r</P>", 2},
        {"TagCaretAfterTheFirstGreaterThanOfALongOpeningTag",
         [](CQuenView& v) { v.InsertTag("<A HREF=\"a.htm#x\" NAME=\"x\">text</A>"); },
         "<A HREF=\"a.htm#x\" NAME=\"x\">text</A>", 2 + 27},
        {"TagThatIsOnlyAGreaterThan", [](CQuenView& v) { v.InsertTag(">"); }, ">", 3},
        {"BlockStartingWithALineFeed", [](CQuenView& v) { v.InsertBlock("\n<X>"); }, "\n<X>", 3},
        {"TwoDigitHeadingLevel", [](CQuenView& v) { v.InsertHeading(12); }, "<H12></H12>", 2 + 5},
        {"TextWithNulBytesIsInsertedWhole", [](CQuenView& v) { v.InsertText(std::string_view("a\0b", 3)); },
         std::string("a\0b", 3), 5},
    };
    NoDialogs dialogs;
    for (const PrimitiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The selection 2..7 is exactly "[sel]", so what remains around the insertion is "ab" and
        // "cd".
        MemoryTextModel text("ab[sel]cd", {2, 7});
        CQuenView view(text, dialogs);
        c.call(view);
        EXPECT_EQ(text.GetText(), "ab" + c.inserted + "cd");
        EXPECT_EQ(text.GetSelection().start, c.caret);
        EXPECT_EQ(text.GetSelection().end, c.caret);
    }
}

TEST(Primitives, EmptyTextOnlyDeletesTheSelection) {
    NoDialogs dialogs;
    MemoryTextModel text("one two three", {4, 8});
    CQuenView view(text, dialogs);
    // Inserting nothing still replaces the selection: "two " at 4..8 goes, and the deletion alone
    // is enough to mark the text modified.
    view.InsertText("");
    EXPECT_EQ(text.GetText(), "one three");
    EXPECT_EQ(text.GetSelection().start, 4u);
    EXPECT_EQ(text.GetSelection().end, 4u);
    EXPECT_TRUE(text.IsModified());
}

// Only the comment asks the view to scroll to its caret; the others place it without scrolling.
TEST(Primitives, OnlyTheCommentScrolls) {
    const std::pair<const char*, Call> calls[] = {
        {"InsertTag", [](CQuenView& v) { v.InsertTag("<B></B>"); }},
        {"InsertBlock", [](CQuenView& v) { v.InsertBlock("<DL>\r\n\r\n</DL>"); }},
        {"InsertHeading", [](CQuenView& v) { v.InsertHeading(3); }},
        {"InsertComment", [](CQuenView& v) { v.InsertComment(); }},
    };
    NoDialogs dialogs;
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        // Made into a string first, since comparing two char pointers with == would compare
        // addresses and not the names.
        const bool comment = std::string(name) == "InsertComment";
        MemoryTextModel text("abc");
        text.SetSelection(1, 1, comment);  // the opposite of what the primitive asks for
        CQuenView view(text, dialogs);
        call(view);
        // The flag says "do not scroll", so it has to be false after the comment and true after
        // the others.
        EXPECT_EQ(text.LastSelectionNoScroll(), !comment);
    }
}

// Start and end are limited separately: with three characters, 10..20 becomes the empty selection
// 3..3, and 1..99 becomes 1..3.
TEST(Primitives, PositionsBeyondTheEndCountAsTheEnd) {
    MemoryTextModel text("abc");
    text.SetSelection(10, 20, true);
    EXPECT_EQ(text.GetSelection().start, 3u);
    EXPECT_EQ(text.GetSelection().end, 3u);
    text.SetSelection(1, 99, true);
    EXPECT_EQ(text.GetSelection().start, 1u);
    EXPECT_EQ(text.GetSelection().end, 3u);
}

// A control that is full takes only part of the text; the caret then goes to the end, not past it.
class FullTextModel : public MemoryTextModel {
public:
    FullTextModel(std::string text, Selection sel, std::size_t capacity)
        : MemoryTextModel(std::move(text), sel), m_capacity(capacity) {}
    // The selected text is about to go, so it does not count against the capacity. With capacity
    // 4, text "ab" and nothing selected, 2 are kept and 2 are free, so "<CENTER>" is cut to "<C".
    // The cut text still goes through the base class, which keeps its selection and undo handling
    // in use.
    void ReplaceSelection(std::string_view text) override {
        const Selection sel = GetSelection();
        const std::size_t kept = GetText().size() - (sel.end - sel.start);
        // The sizes are unsigned: if more is kept than the capacity allows, a plain subtraction
        // would wrap round to a huge room instead of none.
        const std::size_t room = m_capacity > kept ? m_capacity - kept : 0;
        MemoryTextModel::ReplaceSelection(text.substr(0, room));
    }

private:
    // Limit for the whole text, not for a single insertion.
    std::size_t m_capacity;
};

TEST(Primitives, CaretBeyondWhatAFullControlTookIsTheEnd) {
    NoDialogs dialogs;
    FullTextModel text("ab", {2, 2}, 4);
    CQuenView view(text, dialogs);
    // The first ">" would put the caret at 2 + 8 = 10, but the text ends at 4 after the cut. The
    // position has to be limited by what the control really holds, not by what was sent to it.
    view.InsertTag("<CENTER></CENTER>");
    EXPECT_EQ(text.GetText(), "ab<C");
    EXPECT_EQ(text.GetSelection().start, 4u);
    EXPECT_EQ(text.GetSelection().end, 4u);
}

// One state of the editor and one command. The setup gets both the model and the view, because
// some states come from the view's commands and others, such as a save point or a load, from the
// model.
struct EnablingCase {
    const char* name;
    std::function<void(MemoryTextModel&, CQuenView&)> setup;
    std::uint16_t command;
    bool enabled;
};

class Enabling : public ::testing::TestWithParam<EnablingCase> {
protected:
    // The clipboard outlives each text model. Without clearing it, the text copied by
    // PasteEnabledAfterCopy could enable Paste in a test that expects it greyed.
    void SetUp() override { MemoryTextModel::Clipboard().clear(); }
    void TearDown() override { MemoryTextModel::Clipboard().clear(); }
};

TEST_P(Enabling, FollowsTheTextModel) {
    NoDialogs dialogs;
    MemoryTextModel text("some words here");
    CQuenView view(text, dialogs);
    GetParam().setup(text, view);
    CommandState state;
    // The return value says whether the view handles the command at all; whether it is enabled is
    // a separate answer in state.
    ASSERT_TRUE(view.QueryCommand(GetParam().command, state)) << "the view does not know the command";
    EXPECT_EQ(state.enabled, GetParam().enabled);
}

void Nothing(MemoryTextModel&, CQuenView&) {}
void Select(MemoryTextModel& t, CQuenView&) {
    // Selects "words" in "some words here".
    t.SetSelection(5, 10, true);
}
void Insert(MemoryTextModel&, CQuenView& v) {
    v.InsertTag("<B></B>");
}
void InsertThenSave(MemoryTextModel& t, CQuenView& v) {
    v.InsertTag("<B></B>");
    // Marks the present text as saved, without any document or file, so Save is greyed although
    // the insertion is still there.
    t.SetSavePoint();
}
void InsertThenLoad(MemoryTextModel& t, CQuenView& v) {
    v.InsertTag("<B></B>");
    // Loading starts afresh: both the modified mark and the undo history of the insertion have to
    // go.
    t.LoadText("fresh");
}
void InsertThenUndo(MemoryTextModel&, CQuenView& v) {
    v.InsertTag("<B></B>");
    // The text is back as it was, yet the table expects Save to be enabled: undoing counts as a
    // further change and does not restore the unmodified state.
    v.ExecuteCommand(ID_EDIT_UNDO);
}
void CopySelection(MemoryTextModel& t, CQuenView& v) {
    // Copies "some". The copy itself is what enables Paste, since the clipboard was emptied in
    // SetUp.
    t.SetSelection(0, 4, true);
    v.ExecuteCommand(ID_EDIT_COPY);
}

INSTANTIATE_TEST_SUITE_P(
    View, Enabling,
    ::testing::Values(EnablingCase{"SaveGreyedWhenUntouched", Nothing, ID_FILE_SAVE, false},
                      EnablingCase{"SaveEnabledAfterAnInsertion", Insert, ID_FILE_SAVE, true},
                      EnablingCase{"SaveGreyedAfterSaving", InsertThenSave, ID_FILE_SAVE, false},
                      EnablingCase{"SaveGreyedAfterLoading", InsertThenLoad, ID_FILE_SAVE, false},
                      EnablingCase{"SaveEnabledAfterUndo", InsertThenUndo, ID_FILE_SAVE, true},
                      EnablingCase{"UndoGreyedWithNothingToUndo", Nothing, ID_EDIT_UNDO, false},
                      EnablingCase{"UndoEnabledAfterAnInsertion", Insert, ID_EDIT_UNDO, true},
                      EnablingCase{"UndoGreyedAfterLoading", InsertThenLoad, ID_EDIT_UNDO, false},
                      EnablingCase{"CutGreyedWithoutSelection", Nothing, ID_EDIT_CUT, false},
                      EnablingCase{"CutEnabledWithSelection", Select, ID_EDIT_CUT, true},
                      EnablingCase{"CopyGreyedWithoutSelection", Nothing, ID_EDIT_COPY, false},
                      EnablingCase{"CopyEnabledWithSelection", Select, ID_EDIT_COPY, true},
                      EnablingCase{"PasteGreyedWithEmptyClipboard", Nothing, ID_EDIT_PASTE, false},
                      EnablingCase{"PasteEnabledAfterCopy", CopySelection, ID_EDIT_PASTE, true},
                      EnablingCase{"PrintEnabled", Nothing, ID_FILE_PRINT, true},
                      EnablingCase{"PrintPreviewEnabled", Nothing, ID_FILE_PRINT_PREVIEW, true}),
    [](const ::testing::TestParamInfo<EnablingCase>& info) { return std::string(info.param.name); });

// The view only enables Save: the document saves.
TEST(View, SaveIsNotRunByTheView) {
    NoDialogs dialogs;
    MemoryTextModel text("abc");
    CQuenView view(text, dialogs);
    view.InsertText("x");
    // False lets the command go on to the document. The text staying modified shows that the view
    // has not set a save point either.
    EXPECT_FALSE(view.ExecuteCommand(ID_FILE_SAVE));
    EXPECT_TRUE(text.IsModified());
}

TEST(View, EditCommandsActOnTheText) {
    MemoryTextModel::Clipboard().clear();
    NoDialogs dialogs;
    MemoryTextModel text("alpha beta");
    CQuenView view(text, dialogs);

    // The selection takes the blank after "alpha" too, so "beta" is left with nothing in front of
    // it, and the blank returns at the end when pasted.
    text.SetSelection(0, 6, true);
    ASSERT_TRUE(view.ExecuteCommand(ID_EDIT_CUT));
    EXPECT_EQ(text.GetText(), "beta");
    EXPECT_EQ(MemoryTextModel::Clipboard(), "alpha ");

    text.SetSelection(4, 4, true);
    ASSERT_TRUE(view.ExecuteCommand(ID_EDIT_PASTE));
    EXPECT_EQ(text.GetText(), "betaalpha ");

    text.SetSelection(0, 4, true);
    ASSERT_TRUE(view.ExecuteCommand(ID_EDIT_COPY));
    EXPECT_EQ(MemoryTextModel::Clipboard(), "beta");
    EXPECT_EQ(text.GetText(), "betaalpha ");

    // Copy changes no text and so adds no undo step: the first undo takes back the paste, the
    // second the cut.
    ASSERT_TRUE(view.ExecuteCommand(ID_EDIT_UNDO));
    EXPECT_EQ(text.GetText(), "beta");
    ASSERT_TRUE(view.ExecuteCommand(ID_EDIT_UNDO));
    EXPECT_EQ(text.GetText(), "alpha beta");
    MemoryTextModel::Clipboard().clear();
}

// Stands in for a printer and counts the calls, so that a command sent to the wrong one of the two
// would be noticed.
class CountingPrinting : public ViewPrinting {
public:
    int prints = 0, previews = 0;
    void Print() override { ++prints; }
    void PrintPreview() override { ++previews; }
};

TEST(View, PrintCommandsGoToThePrintingService) {
    NoDialogs dialogs;
    MemoryTextModel text("abc");
    CQuenView view(text, dialogs);
    // Returning true with no service set means that the command was handled, so it is not offered
    // to anyone further along the route.
    EXPECT_TRUE(view.ExecuteCommand(ID_FILE_PRINT))
        << "without a printing service the command still belongs here";
    CountingPrinting printing;
    view.SetPrinting(&printing);
    EXPECT_TRUE(view.ExecuteCommand(ID_FILE_PRINT));
    EXPECT_TRUE(view.ExecuteCommand(ID_FILE_PRINT_PREVIEW));
    // Exactly 1: the print asked for before the service was set is not kept and made up for later.
    EXPECT_EQ(printing.prints, 1);
    EXPECT_EQ(printing.previews, 1);
    EXPECT_EQ(text.GetText(), "abc");
}

TEST(View, EachViewKeepsItsOwnRememberedStrings) {
    NoDialogs dialogs;
    MemoryTextModel one, two;
    CQuenView first(one, dialogs), second(two, dialogs);
    for (const CQuenView* v : {&first, &second}) {
        EXPECT_EQ(v->m_strLastUrl, "");
        EXPECT_EQ(v->m_strLastImage, "");
        EXPECT_EQ(v->m_strLastTabId, "");
    }
    // Each view gets a value in a field that is then checked in the other view, so storage shared
    // between views would show up in either direction.
    first.m_strLastUrl = "http://a/";
    first.m_strLastImage = "a.gif";
    second.m_strLastTabId = "t2";
    EXPECT_EQ(second.m_strLastUrl, "");
    EXPECT_EQ(second.m_strLastImage, "");
    EXPECT_EQ(first.m_strLastTabId, "");
    CQuenView third(one, dialogs);  // a window opened again on the same text starts empty
    EXPECT_EQ(third.m_strLastUrl, "");
    EXPECT_EQ(third.m_strLastImage, "");
}

}  // namespace
}  // namespace orvane
