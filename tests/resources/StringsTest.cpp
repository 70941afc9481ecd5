// Tests of the string table: ordering and look-up, the fixed texts, and which commands have prompts.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>

#include "resources/CommandIds.h"
#include "resources/Menus.h"
#include "resources/Strings.h"
#include "tests/resources/MenuWalk.h"

namespace orvane {
namespace {

using test::WalkMenu;

TEST(Strings, TableIsSortedUniqueAndEveryEntryIsFound) {
    const auto table = StringTable();
    ASSERT_FALSE(table.empty());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(FindString(table[i].id), table[i].text) << table[i].id;
        if (i + 1 < table.size()) {
            EXPECT_LT(table[i].id, table[i + 1].id);
            if (table[i].id + 1 < table[i + 1].id) {
                EXPECT_EQ(FindString(table[i].id + 1), nullptr);
            }
        }
    }
    EXPECT_EQ(FindString(0), nullptr);
    EXPECT_EQ(FindString(table.back().id + 1), nullptr);
    EXPECT_EQ(FindString(~0u), nullptr);
}

TEST(Strings, FixedTexts) {
    struct Case {
        unsigned id;
        const char* text;
    };
    const Case cases[] = {
        {IDS_MAINFRAME, "Orvane"},
        {IDS_APP_TITLE, "Orvane"},
        {IDS_HTMLTYPE,
         "\nUntitled\nORhtml Document\nHTML Files (*.htm)\n.htm\nORhtml.Document\nORhtml Document"},
        {IDS_HELPMODEMESSAGE, "Select an object on which to get Help"},
        {IDS_INDICATOR_CAPS, "CAP"},
        {IDS_INDICATOR_NUM, "NUM"},
        {IDS_INDICATOR_SCRL, "SCRL"},
        {IDS_SC_CLOSE, "Close the active window and prompts to save the documents"},
        {IDS_SC_TASKLIST, "Activate Task List"},
        {IDS_MDICHILD, "Activate this window"},
        {IDS_ASK_TO_SAVE, "Save Changes to %1?"},
        {IDS_FILE_NOT_FOUND,
         "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
        {IDS_FILE_SHARING_READ, "Unable to read from %1, it is opened by someone else."},
        {IDS_GENERIC_WRITE, "An unexpected error occured while writing %1."},
        {IDS_OPENFILE, "File Open"},
        {IDS_SAVEFILE, "File Save As"},
        {IDS_ALLFILTER, "All Files (*.*)"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(FindString(c.id), nullptr) << c.id;
        EXPECT_STREQ(FindString(c.id), c.text);
    }
    const std::string idle = FindString(IDS_IDLEMESSAGE);
    EXPECT_NE(idle.find("Copyright"), std::string::npos);
    EXPECT_NE(idle.find("Orvane"), std::string::npos);
}

// Each of ids is in the table, once, between first and last.
void ExpectBlock(std::initializer_list<unsigned> ids, unsigned first, unsigned last) {
    std::set<unsigned> seen;
    for (unsigned id : ids) {
        EXPECT_GE(id, first);
        EXPECT_LE(id, last);
        EXPECT_TRUE(seen.insert(id).second) << id;
        EXPECT_NE(FindString(id), nullptr) << id;
    }
}

// The document manager's own messages sit in a block of their own, clear of commands and framework strings.
TEST(Strings, FileMessagesHaveTheirOwnBlock) {
    // clang-format off
    ExpectBlock({
        IDS_INVALID_FILENAME, IDS_FAILED_TO_OPEN_DOC, IDS_FAILED_TO_SAVE_DOC, IDS_ASK_TO_SAVE,
        IDS_FAILED_TO_CREATE_DOC, IDS_FILE_TOO_LARGE, IDS_BAD_FORMAT, IDS_FILE_NOT_FOUND, IDS_DISK_FULL,
        IDS_FILE_SHARING_READ, IDS_FILE_SHARING_WRITE, IDS_GENERIC_READ, IDS_GENERIC_WRITE,
        IDS_OPENFILE, IDS_SAVEFILE, IDS_ALLFILTER,
    }, 61700, 61799);
    // clang-format on
}

// The additions' own texts sit in a block of their own, after the file messages; their words are
// checked where the program shows them.
TEST(Strings, AdditionsHaveTheirOwnBlock) {
    // clang-format off
    ExpectBlock({
        IDS_ENCODING_UTF8, IDS_ENCODING_8BIT, IDS_PREVIEW_NO_BROWSER,
        IDS_FIND_NOT_FOUND, IDS_FIND_WRAPPED_TO_START, IDS_FIND_WRAPPED_TO_END, IDS_FIND_INVALID_PATTERN,
        IDS_REPLACED_ONE, IDS_REPLACED_MANY,
        IDS_DISK_CHANGED_RELOAD, IDS_DISK_CHANGED_OVERWRITE, IDS_DISK_DELETED, IDS_BUTTON_RELOAD,
        IDS_BUTTON_KEEP, IDS_BUTTON_OVERWRITE, IDS_BUTTON_SAVE_AS, IDS_BUTTON_CANCEL, IDS_READ_ONLY,
        IDS_READ_ONLY_STATUS, IDS_NO_NEW_FILES, IDS_LINE_ENDINGS_CRLF, IDS_LINE_ENDINGS_LF,
        IDS_LINE_ENDINGS_MIXED, IDS_CARET_POSITION,
    }, 62200, 62299);
    // clang-format on
}

// The tag commands' messages have the block after the other additions' texts.
TEST(Strings, TagCommandTextsHaveTheirOwnBlock) {
    ExpectBlock({IDS_NO_MATCHING_TAG, IDS_NO_ELEMENT_TO_SELECT, IDS_NO_ELEMENT_TO_CLOSE}, 62300, 62319);
}

TEST(Strings, PromptStopsAtTheTipAndTipFollowsIt) {
    EXPECT_EQ(CommandPrompt(ID_FILE_NEW), "Create a new HTML decument");
    EXPECT_EQ(CommandTip(ID_FILE_NEW), "New");
    EXPECT_EQ(CommandPrompt(ID_LINK), "Create a hyperlink");
    EXPECT_EQ(CommandTip(ID_LINK), "URL Link");
    EXPECT_EQ(CommandPrompt(ID_ANCHOR), "Create an in-document anchor");
    EXPECT_EQ(CommandTip(ID_ANCHOR), "");
    EXPECT_EQ(CommandPrompt(ID_CENTER), "Define a centered area");
    EXPECT_EQ(CommandPrompt(ID_DIGEST), "Create a message digest (in a tag itself)");
    EXPECT_EQ(CommandPrompt(ID_INSERT_STANDARD_TAGS), "Insert the standard HTML tags (<HEAD>...<BODY>...)");
    EXPECT_EQ(CommandPrompt(ID_FILE_MRU_FILE1), "Open this HTML document");
    EXPECT_EQ(CommandPrompt(ID_BOLD), "");
    EXPECT_EQ(CommandTip(ID_BOLD), "");
}

// These items leave the message pane empty: they have no string at all, and every other item has a prompt.
TEST(Strings, ExactlyTheUnpromptedItemsLackAString) {
    // clang-format off
    const std::set<std::uint16_t> unprompted = {
        ID_AUTO_INSERT_TAGS,
        ID_HEADING1, ID_HEADING2, ID_HEADING3, ID_HEADING4, ID_HEADING5, ID_HEADING6, ID_DIVISION, ID_SPOT,
        ID_BOLD, ID_ITALIC, ID_STRIKE_THROUGH, ID_TELETYPE, ID_UNDERLINE, ID_FONT_SEPARATOR,
        ID_BIG, ID_SMALL, ID_SUBSCRIPT, ID_SUPERSCRIPT,
        ID_CITATION, ID_KEYBOARD, ID_SAMPLE,
        ID_ABBREVIATION, ID_ACRONYM, ID_AUTHOR, ID_DEFINITION, ID_DELETED, ID_DIRECTORY, ID_INSERTED, ID_MENU,
        ID_PERSON, ID_SHORT_QUOTE,
        ID_LISTING, ID_XMP,
    };
    // clang-format on
    for (int menu : {IDR_MAINFRAME, IDR_HTMLTYPE}) {
        for (const auto& item : WalkMenu(menu).items) {
            const std::uint16_t command = item.entry->command;
            if (unprompted.contains(command)) {
                EXPECT_EQ(FindString(command), nullptr) << item.entry->caption;
            } else {
                EXPECT_FALSE(CommandPrompt(command).empty()) << item.entry->caption;
            }
        }
    }
}

}  // namespace
}  // namespace orvane
