// Tests of the view's tag commands over a memory model: Go to Matching Tag, Select Element, Close
// Tag, and "</" completed as it is typed with the Close Tags setting on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/MemoryTextModel.h"
#include "editor/QuenView.h"
#include "framework/Settings.h"
#include "resources/CommandIds.h"
#include "resources/SettingsTable.h"
#include "resources/Strings.h"
#include "tests/support/NoDialogs.h"

namespace orvane {
namespace {

// The view under test works directly on the in-memory text, so each test sets up text and
// selection, runs a command or reports a typed character, then reads the result back from the
// model. The view is built from the text and the dialogs, so both must stay declared before it:
// members are constructed in declaration order and destroyed in reverse.
class TagCommands : public ::testing::Test {
protected:
    // May be called repeatedly within one test. It replaces text and selection but leaves earlier
    // messages in m_reports, so a test that checks messages per case has to clear them itself.
    void Open(std::string text, std::size_t from, std::size_t to) {
        m_text.LoadText(text);
        m_text.SetSelection(from, to, true);
        m_view.SetStatusReporter([this](std::string_view message) { m_reports.emplace_back(message); });
    }
    void Open(std::string text, std::size_t caret) { Open(std::move(text), caret, caret); }

    MemoryTextModel m_text;
    test::NoDialogs m_dialogs;
    CQuenView m_view{m_text, m_dialogs};
    std::vector<std::string> m_reports;
};

TEST_F(TagCommands, AreEnabledInEveryDocument) {
    Open("", 0);
    for (CommandId id : {ID_EDIT_MATCHING_TAG, ID_EDIT_SELECT_ELEMENT, ID_EDIT_CLOSE_TAG}) {
        CommandState state;
        ASSERT_TRUE(m_view.QueryCommand(id, state)) << id;
        EXPECT_TRUE(state.enabled) << id;
    }
}

// The caret lands on the first letter of the matching tag's name, whatever its offset in the name
// it left: it starts at 2, goes to 27 and comes back to 1.
TEST_F(TagCommands, GoToMatchingTagGoesToTheMatchAndBack) {
    const std::string html = "<ul>\r\n<li><b>x</b></li>\r\n</ul>";
    Open(html, 2);  // in "ul" of the start tag
    ASSERT_TRUE(m_view.ExecuteCommand(ID_EDIT_MATCHING_TAG));
    // The last "</ul>" starts at 25; adding 2 steps over "</".
    const std::size_t endName = html.rfind("</ul>") + 2;
    EXPECT_EQ(m_text.GetSelection().start, endName);
    EXPECT_EQ(m_text.GetSelection().end, endName);
    m_view.ExecuteCommand(ID_EDIT_MATCHING_TAG);
    EXPECT_EQ(m_text.CaretPosition(), 1u);
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(TagCommands, WithNothingToDoTheyChangeNothingAndSaySo) {
    struct Case {
        CommandId id;
        const char* html;
        std::size_t caret;
        unsigned message;
    };
    // In the first case caret 5 is in the first "li", which the next "<li>" ends without an end
    // tag. In the last, the caret is at the end of an unclosed comment, so its "<p>" is not an
    // open element.
    const Case cases[] = {
        {ID_EDIT_MATCHING_TAG, "<ul><li>a<li>b</ul>", 5, IDS_NO_MATCHING_TAG},
        {ID_EDIT_MATCHING_TAG, "plain text", 3, IDS_NO_MATCHING_TAG},
        {ID_EDIT_SELECT_ELEMENT, "plain text", 3, IDS_NO_ELEMENT_TO_SELECT},
        {ID_EDIT_CLOSE_TAG, "<p>a</p>", 8, IDS_NO_ELEMENT_TO_CLOSE},
        {ID_EDIT_CLOSE_TAG, "<!-- <p>", 8, IDS_NO_ELEMENT_TO_CLOSE},
    };
    for (const Case& c : cases) {
        // The whole list is compared below, so exactly one message per command is expected.
        m_reports.clear();
        Open(c.html, c.caret);
        m_view.ExecuteCommand(c.id);
        EXPECT_EQ(m_text.GetText(), c.html);
        EXPECT_EQ(m_text.GetSelection().start, c.caret);
        EXPECT_EQ(m_text.GetSelection().end, c.caret);
        EXPECT_FALSE(m_text.IsModified());
        EXPECT_EQ(m_reports, std::vector<std::string>{std::string(LoadString(c.message))}) << c.html;
    }
}

TEST_F(TagCommands, SelectElementSelectsTheElementThenTheOneAroundIt) {
    const std::string html = "<div><p>one <b>two</b></p></div>";
    Open(html, html.find("two"));
    m_view.ExecuteCommand(ID_EDIT_SELECT_ELEMENT);
    EXPECT_EQ(m_text.GetText().substr(m_text.GetSelection().start,
                                      m_text.GetSelection().end - m_text.GetSelection().start),
              "<b>two</b>");
    // Starts from the selection the first call left, 12..22, and widens it to the paragraph at
    // 5..26.
    m_view.ExecuteCommand(ID_EDIT_SELECT_ELEMENT);
    const Selection sel = m_text.GetSelection();
    EXPECT_EQ(html.substr(sel.start, sel.end - sel.start), "<p>one <b>two</b></p>");
    EXPECT_EQ(m_text.CaretPosition(), sel.end);
}

TEST_F(TagCommands, CloseTagInsertsTheEndTagAsOneUndoStep) {
    struct Case {
        const char* html;
        std::size_t from, to;
        const char* after;
    };
    // The end tag copies the start tag's case, and where "</" is already there only "p>" is added.
    const Case cases[] = {
        {"<div><P>text", 12, 12, "<div><P>text</P>"},
        {"<div><p>text</", 14, 14, "<div><p>text</p>"},
        {"<ul><li>one", 11, 11, "<ul><li>one</li>"},
        {"<ul><li>one two", 11, 15, "<ul><li>one</li>"},  // the selection is replaced
    };
    for (const Case& c : cases) {
        Open(c.html, c.from, c.to);
        m_view.ExecuteCommand(ID_EDIT_CLOSE_TAG);
        EXPECT_EQ(m_text.GetText(), c.after);
        EXPECT_EQ(m_text.CaretPosition(), std::string(c.after).size()) << c.html;
        // A single undo has to bring back the replaced " two" of the last case as well as remove
        // the tag.
        m_text.Undo();
        EXPECT_EQ(m_text.GetText(), c.html);
    }
}

// "/" typed after "<": the memory model's typing is a replacement of the selection.
TEST_F(TagCommands, TypedEndTagsAreCompletedOnlyWithTheSettingOn) {
    struct Case {
        const char* before;  // the text before the "/" is typed, the caret at its end
        bool closeTags;
        const char* after;
    };
    const Case cases[] = {
        {"<div><p>text<", true, "<div><p>text</p>"},
        {"<div><p>text<", false, "<div><p>text</"},
        {"<ul><li>a</li><", true, "<ul><li>a</li></ul>"},
        {"<p>a</p><", true, "<p>a</p></"},      // nothing left open
        {"<div><!-- <", true, "<div><!-- </"},  // inside a comment
        {"<div>a <", true, "<div>a </div>"},
        {"<div>a", true, "<div>a/"},  // not after "<"
    };
    for (const Case& c : cases) {
        Settings settings(nullptr, settings::All());
        settings.SetValue(settings::kCloseTags, c.closeTags ? 1 : 0);
        m_view.SetSettings(&settings);
        const std::string before = c.before;
        Open(before, before.size());
        m_text.ReplaceSelection("/");
        // The view is told after the "/" is in the text, with the caret behind it.
        m_view.OnCharTyped('/');
        EXPECT_EQ(m_text.GetText(), c.after) << c.before;
        EXPECT_EQ(m_text.CaretPosition(), std::string(c.after).size()) << c.before;
        m_text.Undo();
        // Only the part before the "/" is compared, so the undo may take back the completion alone
        // or the typed "/" with it.
        EXPECT_EQ(m_text.GetText().substr(0, before.size()), before) << c.before;
        // The settings object ends with this round of the loop while the view lives on, so the
        // view must let go of its pointer first.
        m_view.SetSettings(nullptr);
    }
}

TEST_F(TagCommands, OtherTypedCharactersAndTheDefaultSettingsCompleteNothing) {
    Open("<p>text<", 8);
    m_text.ReplaceSelection("/");
    m_view.OnCharTyped('/');  // no settings: the default, off
    EXPECT_EQ(m_text.GetText(), "<p>text</");
    Settings settings(nullptr, settings::All());
    settings.SetValue(settings::kCloseTags, 1);
    m_view.SetSettings(&settings);
    // The text still ends in "</" with the paragraph open and the setting is now on, so only the
    // character reported keeps the tag from being completed.
    m_view.OnCharTyped('x');
    EXPECT_EQ(m_text.GetText(), "<p>text</");
    m_view.SetSettings(nullptr);
}

}  // namespace
}  // namespace orvane
