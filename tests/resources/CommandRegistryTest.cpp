// Tests of the command registry: a row for every command the menus, the toolbar and the keys carry,
// its look-up, and the string table's texts of each row.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "resources/Accelerators.h"
#include "resources/CommandIds.h"
#include "resources/CommandRegistry.h"
#include "resources/Menus.h"
#include "resources/Strings.h"
#include "resources/Toolbar.h"
#include "tests/resources/MenuWalk.h"

namespace orvane {
namespace {

using test::WalkMenu;

std::set<std::uint16_t> MenuCommands() {
    std::set<std::uint16_t> commands;
    for (int menu : {IDR_MAINFRAME, IDR_HTMLTYPE})
        for (const auto& item : WalkMenu(menu).items) commands.insert(item.entry->command);
    return commands;
}

// The registry knows every command a menu item, a toolbar button or a key gives, and only those: each
// of its commands is an item of a menu.
TEST(CommandRegistry, HasARowForEveryCommandOfTheMenusToolbarAndKeys) {
    const std::set<std::uint16_t> menus = MenuCommands();
    std::set<std::uint16_t> all = menus;
    for (const ToolbarEntry& e : ToolbarEntries())
        if (e.command != 0) all.insert(e.command);
    for (const Accelerator& a : AcceleratorTable()) all.insert(a.command);
    for (std::uint16_t command : all) {
        const CommandInfo* row = FindCommand(command);
        ASSERT_NE(row, nullptr) << "no row for command " << command;
        EXPECT_EQ(row->id, command);
    }
    for (const CommandInfo& row : CommandRegistry())
        EXPECT_TRUE(menus.contains(row.id)) << "no menu item for command " << row.id;
}

TEST(CommandRegistry, LooksUpEachRowByItsNumberAndNothingElse) {
    std::set<std::uint16_t> ids;
    for (const CommandInfo& row : CommandRegistry()) ids.insert(row.id);
    ASSERT_EQ(ids.size(), CommandRegistry().size()) << "a number has two rows";
    for (unsigned id = 0; id <= 0xFFFF; ++id) {
        const CommandInfo* row = FindCommand(static_cast<CommandId>(id));
        if (ids.contains(static_cast<CommandId>(id))) {
            ASSERT_NE(row, nullptr) << id;
            EXPECT_EQ(row->id, id);
        } else {
            EXPECT_EQ(row, nullptr) << id;
        }
    }
}

// Tag commands exist only while a document window is open: each is the view's, or nobody's.
TEST(CommandRegistry, TagCommandsAreTheViews) {
    for (const CommandInfo& row : CommandRegistry()) {
        if (!IsTagCommand(row.id)) continue;
        EXPECT_TRUE(row.route == RouteLink::View || row.route == RouteLink::None) << row.id;
    }
}

// The string table answers each row's prompt and tip, and has no string for a row without a prompt.
TEST(CommandRegistry, StringTableGivesEachRowsPromptAndTip) {
    for (const CommandInfo& row : CommandRegistry()) {
        EXPECT_EQ(FindString(row.id) != nullptr, row.prompt != nullptr) << row.id;
        EXPECT_EQ(CommandPrompt(row.id), std::string_view(row.prompt ? row.prompt : "")) << row.id;
        EXPECT_EQ(CommandTip(row.id), std::string_view(row.tip ? row.tip : "")) << row.id;
    }
}

}  // namespace
}  // namespace orvane
