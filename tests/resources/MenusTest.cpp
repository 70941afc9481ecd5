// Tests of the two menu bars: well-formed nesting, the titles and submenus, and the captions that look wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "resources/CommandIds.h"
#include "resources/CommandRegistry.h"
#include "resources/Menus.h"
#include "tests/resources/MenuWalk.h"

namespace orvane {
namespace {

using test::FindItem;
using test::WalkMenu;
using ::testing::ElementsAre;

// Checks the two menu bars as flat lists in which a Popup entry opens a level and an End entry
// closes it. Tests on EveryMenu run once for each bar, with the menu's number as parameter, while
// the plain tests pin the titles, paths and captions of a given bar. Some read the raw entries,
// where nesting and separators can be seen; the others go through WalkMenu, which drops separators
// and gives each item its path. WalkMenu does not report a badly nested list, so IsWellFormed is
// the test that vouches for the nesting the others build on.
class EveryMenu : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Menus, EveryMenu, ::testing::Values(IDR_MAINFRAME, IDR_HTMLTYPE));

TEST_P(EveryMenu, IsWellFormed) {
    const auto entries = FindMenu(GetParam());
    ASSERT_FALSE(entries.empty());
    int depth = 0;
    // Starting as End keeps the checks on the previous entry quiet for the first one; a list that
    // begins with a separator, an item or an End is caught by its depth of 0 instead.
    MenuKind previous = MenuKind::End;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MenuEntry& e = entries[i];
        SCOPED_TRACE("entry " + std::to_string(i));
        switch (e.kind) {
            case MenuKind::Popup:
                EXPECT_STRNE(e.caption, "") << "a popup needs a title";
                ++depth;
                break;
            case MenuKind::End:
                EXPECT_NE(previous, MenuKind::Popup) << "empty popup";
                EXPECT_NE(previous, MenuKind::Separator) << "separator closes a popup";
                // Stops the test here, since a depth of -1 could be brought back to 0 by a later
                // unclosed popup and the final check would miss both.
                ASSERT_GT(depth, 0) << "End without its Popup";
                --depth;
                break;
            case MenuKind::Separator:
                EXPECT_GT(depth, 0);
                EXPECT_NE(previous, MenuKind::Popup) << "separator opens a popup";
                EXPECT_NE(previous, MenuKind::Separator) << "two separators in a row";
                break;
            case MenuKind::Item:
                EXPECT_GT(depth, 0) << "item on the bar itself";
                EXPECT_NE(e.command, 0) << "an item needs a command";
                break;
        }
        EXPECT_TRUE(e.kind == MenuKind::Item || !e.grayed) << "only items can be greyed";
        previous = e.kind;
    }
    EXPECT_EQ(depth, 0) << "unclosed popup";
}

TEST_P(EveryMenu, ShowsEachCommandOnce) {
    std::set<std::uint16_t> seen;
    // The loop binds to a member of the temporary walk, which keeps the whole walk alive until the
    // loop ends.
    for (const auto& item : WalkMenu(GetParam()).items)
        EXPECT_TRUE(seen.insert(item.entry->command).second) << item.entry->caption;
}

TEST_P(EveryMenu, OnlyTheRecentFilePlaceIsGreyed) {
    for (const auto& item : WalkMenu(GetParam()).items) {
        const bool isRecent = item.entry->command == ID_FILE_MRU_FILE1;
        // Works both ways: the recent file place must be grey, and every other item must not be.
        EXPECT_EQ(item.entry->grayed, isRecent) << item.entry->caption;
        if (isRecent) {
            EXPECT_EQ(item.path, "&File");
            EXPECT_STREQ(item.entry->caption, "Recent File");
        }
    }
}

TEST(Menus, OtherNumbersHaveNoMenu) {
    EXPECT_TRUE(FindMenu(0).empty());
    EXPECT_TRUE(FindMenu(1).empty());
    EXPECT_TRUE(FindMenu(4).empty());
}

TEST(Menus, MainFrameMenuHasFileViewHelp) {
    const auto walk = WalkMenu(IDR_MAINFRAME);
    EXPECT_THAT(walk.titles, ElementsAre("&File", "&View", "&Help"));
    EXPECT_TRUE(walk.submenus.empty());
}

TEST(Menus, DocumentMenuHasNineTitlesAndItsSubmenus) {
    const auto walk = WalkMenu(IDR_HTMLTYPE);
    EXPECT_THAT(walk.titles, ElementsAre("&File", "&Edit", "&Document", "&Structure", "&Font", "St&yle",
                                         "&View", "&Window", "&Help"));
    // Paths come in the order the popups open, so a nested popup follows its parent, as Definition
    // follows &Lists. The "&" of each caption stays in the path.
    EXPECT_THAT(walk.submenus,
                ElementsAre("&Document/Head", "&Document/Tag Inlines", "&Structure/Headings",
                            "&Structure/&Lists", "&Structure/&Lists/Definition", "&Structure/Table",
                            "&Structure/Form", "&Structure/HTML 3.0", "&Structure/Microsoft IE",
                            "&Structure/HTML&5", "St&yle/HTML 3.0", "St&yle/Microsoft IE"));
}

// The menu is part of the key because one command may be captioned differently on each bar:
// ID_FILE_NEW shows Ctrl+N on the main frame's and no key on the document's.
struct CaptionCase {
    int menu;
    std::uint16_t command;
    const char* path;
    const char* caption;
};

// Captions kept as the program has always shown them, misspellings and odd key names included.
TEST(Menus, QuirkyCaptionsAreKept) {
    const CaptionCase cases[] = {
        {IDR_MAINFRAME, ID_FILE_NEW, "&File", "&New\tCtrl+N"},
        {IDR_MAINFRAME, ID_FILE_OPEN, "&File", "&Open...\tCtrl+O"},
        {IDR_HTMLTYPE, ID_FILE_NEW, "&File", "&New"},
        {IDR_HTMLTYPE, ID_FILE_SAVE_AS, "&File", "Save &As...\tCtrl+Shft+S"},
        {IDR_HTMLTYPE, ID_FILE_PRINT_PREVIEW, "&File", "Print Pre&view"},
        {IDR_HTMLTYPE, ID_CITATION, "St&yle", "Citiation"},
        {IDR_HTMLTYPE, ID_STRONG, "St&yle", "Strong\tAlt+S"},
        {IDR_HTMLTYPE, ID_BLOCK_QUOTE, "St&yle", "Block Quote\tAlt+Shft+Q"},
        {IDR_HTMLTYPE, ID_DELETED, "St&yle/HTML 3.0", "Deleted\tAlt+Del"},
        {IDR_HTMLTYPE, ID_DEFINITION, "St&yle/HTML 3.0", "Definition"},
        {IDR_HTMLTYPE, ID_DEFINITION_LIST, "&Structure/&Lists/Definition", "Definition..."},
        {IDR_HTMLTYPE, ID_SPOT, "&Structure/HTML 3.0", "Spot"},
        {IDR_HTMLTYPE, ID_TEXTAREA, "&Structure/Form", "Textarea..."},
        {IDR_HTMLTYPE, ID_HEADING1, "&Structure/Headings", "1\tCtrl+1"},
        {IDR_HTMLTYPE, ID_INSERT_STANDARD_TAGS, "&Document", "Insert Standard Tags...\tShft+F1"},
        {IDR_HTMLTYPE, ID_BODY, "&Document", "Body..."},  // after the Head submenu, not in it
        {IDR_HTMLTYPE, ID_APP_ABOUT, "&Help", "&About Orvane..."},
    };
    for (const CaptionCase& c : cases) {
        // The walk needs a name of its own: FindItem returns a pointer into it, and its overload
        // for a temporary is deleted.
        const auto walk = WalkMenu(c.menu);
        const auto* item = FindItem(walk, c.command);
        ASSERT_NE(item, nullptr) << c.caption;
        EXPECT_EQ(item->path, c.path) << c.caption;
        EXPECT_STREQ(item->entry->caption, c.caption);
    }
}

// The items of the commands the registry flags added come after every item of their menu, behind a
// separator, and take no mnemonic another item of that menu has; a submenu of added items only is an
// added item of its menu. Every added command has its item in the document menu.
TEST_P(EveryMenu, AddedItemsFollowTheMenusOwnBehindASeparator) {
    std::set<std::uint16_t> added;
    for (const CommandInfo& row : CommandRegistry())
        if (row.origin == CommandOrigin::Added) added.insert(row.id);
    // With no added commands nothing would count as added, and the loop below would pass over
    // every popup unchecked.
    ASSERT_FALSE(added.empty());
    // Gives the character after the first "&" in upper case, so that "St&yle" yields Y and clashes
    // with "&y" as well as "&Y". A caption without one, or ending in "&", yields the null
    // character. The cast to unsigned char is needed because toupper is undefined for negative
    // values.
    auto mnemonic = [](std::string_view caption) -> char {
        const auto amp = caption.find('&');
        return amp == std::string_view::npos || amp + 1 >= caption.size()
                   ? '\0'
                   : static_cast<char>(std::toupper(static_cast<unsigned char>(caption[amp + 1])));
    };
    // One level of popups at a time: the entries directly in it, in order.
    struct Level {
        std::vector<const MenuEntry*> entries;
    };
    // This stack and popups below grow and shrink together: the back of one holds the entries of
    // the popup at the back of the other.
    std::vector<Level> open;
    std::set<std::uint16_t> addedSeen;
    // Filled as submenus close. A submenu closes before its parent, so the parent's check already
    // knows which of its popups count as added.
    std::set<const MenuEntry*> addedPopups;
    auto isAdded = [&](const MenuEntry* x) {
        return (x->kind == MenuKind::Item && added.contains(x->command)) || addedPopups.contains(x);
    };
    std::vector<const MenuEntry*> popups;
    for (const MenuEntry& e : FindMenu(GetParam())) {
        if (e.kind == MenuKind::Popup) {
            // A nested popup is also an entry of the level above it, and must be recorded there
            // before its own level opens. A title on the bar has no level above.
            if (!open.empty()) open.back().entries.push_back(&e);
            open.push_back({});
            popups.push_back(&e);
            continue;
        }
        if (e.kind != MenuKind::End) {
            open.back().entries.push_back(&e);
            continue;
        }
        // Copied out because pop_back destroys the level; after it, open holds only the popups
        // around this one.
        const std::vector<const MenuEntry*> entries = open.back().entries;
        open.pop_back();
        const MenuEntry* popup = popups.back();
        popups.pop_back();
        const auto first = std::ranges::find_if(entries, isAdded);
        if (first == entries.end()) continue;
        // A level still open means this popup is a submenu. A menu on the bar that starts with an
        // added item goes on to fail the assertion below. Mnemonics inside a submenu of added
        // items are not compared.
        if (first == entries.begin() && !open.empty()) {
            // A submenu of added items: each must be added.
            for (const MenuEntry* x : entries) {
                if (x->kind == MenuKind::Separator) continue;
                EXPECT_TRUE(isAdded(x)) << x->caption;
                if (x->kind == MenuKind::Item) addedSeen.insert(x->command);
            }
            addedPopups.insert(popup);
            continue;
        }
        // Guards the step back to the entry before first, which does not exist at the beginning of
        // the list.
        ASSERT_NE(first, entries.begin());
        EXPECT_EQ((*std::prev(first))->kind, MenuKind::Separator) << (*first)->caption;
        std::set<char> own;
        for (auto it = entries.begin(); it != first; ++it) {
            const MenuEntry* x = *it;
            if (x->kind != MenuKind::Separator) {
                EXPECT_FALSE(isAdded(x)) << x->caption;
            }
            // Only collects: two of the menu's own items sharing a letter are not reported here.
            if (const char m = mnemonic(x->caption)) own.insert(m);
        }
        for (auto it = first; it != entries.end(); ++it) {
            const MenuEntry* x = *it;
            if (x->kind == MenuKind::Separator) continue;
            EXPECT_TRUE(isAdded(x)) << "a menu's own item after the added ones: " << x->caption;
            if (x->kind == MenuKind::Item) addedSeen.insert(x->command);
            const char m = mnemonic(x->caption);
            EXPECT_NE(m, '\0') << x->caption;
            // Each added item's letter joins the set too, so added items may not share one among
            // themselves either.
            EXPECT_TRUE(own.insert(m).second) << "mnemonic taken: " << x->caption;
        }
    }
    // Comparing whole sets makes a missing item fail as well as an unexpected one. The main
    // frame's menu is to show just one added command.
    EXPECT_EQ(addedSeen, GetParam() == IDR_HTMLTYPE ? added : std::set<std::uint16_t>{ID_VIEW_OPTIONS});
}

// The Font menu's two groups are parted by an item with command 1 and no caption, not by a separator.
TEST(Menus, FontGroupsArePartedByAnEmptyItemOfCommandOne) {
    const auto entries = FindMenu(IDR_HTMLTYPE);
    std::size_t i = 0;
    while (i < entries.size() && entries[i].command != ID_FONT_SIZE) ++i;
    // Also covers a failed search: i then equals the size, so i + 2 lies beyond it and the test
    // stops before reading past the end.
    ASSERT_LT(i + 2, entries.size());
    EXPECT_STREQ(entries[i].caption, "Font Size...\tAlt+F");
    // Being an Item, it is kept by WalkMenu, which would drop a real separator; code that goes
    // through a menu's items will meet this one with its empty caption.
    EXPECT_EQ(entries[i + 1].kind, MenuKind::Item);
    EXPECT_EQ(entries[i + 1].command, ID_FONT_SEPARATOR);
    EXPECT_STREQ(entries[i + 1].caption, "");
    EXPECT_FALSE(entries[i + 1].grayed);
    EXPECT_EQ(entries[i + 2].command, ID_BIG);
    EXPECT_STREQ(entries[i + 2].caption, "Big");

    const auto walk = WalkMenu(IDR_HTMLTYPE);
    const auto* item = FindItem(walk, ID_FONT_SEPARATOR);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->path, "&Font");
}

}  // namespace
}  // namespace orvane
