// Tests of the toolbar: buttons and separators in order, their images, prompts and tooltips.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "resources/CommandIds.h"
#include "resources/Menus.h"
#include "resources/Strings.h"
#include "resources/Toolbar.h"
#include "tests/resources/MenuWalk.h"

namespace orvane {
namespace {

using test::FindItem;
using test::WalkMenu;

// Each entry adds one character, '|' for command 0 and 'B' for any other, so a moved, missing or
// extra separator shows up as a plain difference between two strings. The expected shape has
// thirteen buttons in eight groups.
TEST(Toolbar, SeparatorsPartTheButtonGroups) {
    std::string shape;
    for (const ToolbarEntry& e : ToolbarEntries()) shape += e.command == 0 ? '|' : 'B';
    EXPECT_EQ(shape, "BBB|BBB|B|B|B|BB|B|B");
}

// Walks the entries in order and holds each button against the row of the same rank, so the order
// of the rows is part of what is tested.
TEST(Toolbar, ButtonsUseTheImagesLeftToRight) {
    struct Button {
        std::uint16_t command;
        const char* tip;
        const char* image;
    };
    const Button expected[] = {
        {ID_FILE_NEW, "New", ":/toolbar/new.png"},
        {ID_FILE_OPEN, "Open", ":/toolbar/open.png"},
        {ID_FILE_SAVE, "Save", ":/toolbar/save.png"},
        {ID_EDIT_CUT, "Cut", ":/toolbar/cut.png"},
        {ID_EDIT_COPY, "Copy", ":/toolbar/copy.png"},
        {ID_EDIT_PASTE, "Paste", ":/toolbar/paste.png"},
        {ID_FILE_PRINT, "Print", ":/toolbar/print.png"},
        {ID_LINK, "URL Link", ":/toolbar/link.png"},
        {ID_IMAGE, "Image", ":/toolbar/image.png"},
        {ID_STRONG, "Strong", ":/toolbar/strong.png"},
        {ID_EMPHASIS, "Emphasis", ":/toolbar/emphasis.png"},
        {ID_PARAGRAPH, "Paragraph", ":/toolbar/paragraph.png"},
        {ID_CENTER, "Center", ":/toolbar/center.png"},
    };
    // Ties the table to the image count; the bound checked in the loop then also keeps
    // expected[button] inside the array.
    static_assert(std::size(expected) == kToolbarImageCount);
    int button = 0;
    for (const ToolbarEntry& e : ToolbarEntries()) {
        // Separators take no image and must not advance the count: Cut is the fifth entry, after a
        // separator, but the fourth button, so its image is 3.
        if (e.command == 0) continue;
        // An ASSERT, not an EXPECT, because a button too many must end the test before the next
        // line reads past the table.
        ASSERT_LT(button, kToolbarImageCount);
        const Button& b = expected[button];
        EXPECT_EQ(e.command, b.command) << "button " << button;
        EXPECT_EQ(e.image, button);
        EXPECT_STREQ(ToolbarImagePath(e.image), b.image);
        EXPECT_FALSE(CommandPrompt(e.command).empty()) << b.tip;
        EXPECT_EQ(CommandTip(e.command), b.tip);
        ++button;
    }
    // Catches a toolbar that ends early, which the loop alone would pass.
    EXPECT_EQ(button, kToolbarImageCount);
    // Valid images run from 0 to kToolbarImageCount - 1; the indexes just outside either end give
    // null.
    EXPECT_EQ(ToolbarImagePath(-1), nullptr);
    EXPECT_EQ(ToolbarImagePath(kToolbarImageCount), nullptr);
}

// A button is enabled exactly as its menu item is, so each must be in the document menu; and tooltips
// belong to the toolbar alone.
TEST(Toolbar, ButtonsAreMenuItemsAndOnlyTheyHaveTips) {
    std::set<std::uint16_t> buttons;
    const auto walk = WalkMenu(IDR_HTMLTYPE);
    for (const ToolbarEntry& e : ToolbarEntries()) {
        if (e.command == 0) continue;
        buttons.insert(e.command);
        EXPECT_NE(FindItem(walk, e.command), nullptr) << e.command;
    }
    // The comparison works both ways: a button's item without a tip fails, and so does a tip on an
    // item that has no button.
    for (int menu : {IDR_MAINFRAME, IDR_HTMLTYPE})
        for (const auto& item : WalkMenu(menu).items)
            EXPECT_EQ(!CommandTip(item.entry->command).empty(), buttons.contains(item.entry->command))
                << item.entry->caption;
}

}  // namespace
}  // namespace orvane
