// Tests of the accelerator table: look-up, the keys it lacks, and agreement with the key names in the menus.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "resources/Accelerators.h"
#include "resources/CommandIds.h"
#include "resources/CommandRegistry.h"
#include "resources/Menus.h"
#include "tests/resources/MenuWalk.h"

namespace orvane {
namespace {

using test::FindItem;
using test::WalkMenu;

struct Key {
    std::uint16_t key;
    std::uint8_t modifiers;
    bool operator==(const Key&) const = default;
};

// Reads the key name a caption shows after its tab, as the menus spell them ("Alt+Shft+Q", "Ctrl+Enter").
std::optional<Key> ParseKeyName(std::string_view name) {
    Key k{0, MOD_NONE};
    const std::pair<std::string_view, std::uint8_t> prefixes[] = {
        {"Ctrl+", MOD_CONTROL}, {"Shft+", MOD_SHIFT}, {"Alt+", MOD_ALT}};
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, mod] : prefixes) {
            if (name.starts_with(prefix) && !(k.modifiers & mod)) {
                k.modifiers |= mod;
                name.remove_prefix(prefix.size());
                found = true;
            }
        }
    }
    if (name == "Del") {
        k.key = VK_DELETE;
    } else if (name == "Ins") {
        k.key = VK_INSERT;
    } else if (name == "Space") {
        k.key = VK_SPACE;
    } else if (name == "Enter") {
        k.key = VK_RETURN;
    } else if (name == "F12") {
        k.key = VK_F12;
    } else if (name.size() == 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9') {
        k.key = static_cast<std::uint16_t>(VK_F1 + (name[1] - '1'));
    } else if (name.size() == 1 &&
               ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
        k.key = static_cast<unsigned char>(name[0]);
    } else {
        return std::nullopt;
    }
    return k;
}

// The key name after the tab, or nullopt when the caption names no key.
std::optional<std::string_view> CaptionKeyName(const char* caption) {
    const std::string_view c(caption);
    const auto tab = c.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    return c.substr(tab + 1);
}

TEST(KeyNameParser, ReadsTheMenusSpelling) {
    EXPECT_EQ(ParseKeyName("Alt+Shft+Q"), (Key{'Q', MOD_ALT | MOD_SHIFT}));
    EXPECT_EQ(ParseKeyName("Ctrl+Shft+S"), (Key{'S', MOD_CONTROL | MOD_SHIFT}));
    EXPECT_EQ(ParseKeyName("Ctrl+Enter"), (Key{VK_RETURN, MOD_CONTROL}));
    EXPECT_EQ(ParseKeyName("Alt+Del"), (Key{VK_DELETE, MOD_ALT}));
    EXPECT_EQ(ParseKeyName("F7"), (Key{VK_F7, MOD_NONE}));
    EXPECT_EQ(ParseKeyName("Ctrl+6"), (Key{'6', MOD_CONTROL}));
    EXPECT_EQ(ParseKeyName("Shift+F1"), std::nullopt);
    EXPECT_EQ(ParseKeyName("Ctrl+"), std::nullopt);
    EXPECT_EQ(ParseKeyName("Shft+F8"), (Key{VK_F8, MOD_SHIFT}));
    EXPECT_EQ(ParseKeyName("F10"), std::nullopt);
}

TEST(Accelerators, TableHas37DistinctKeysInItsOrder) {
    const auto table = AcceleratorTable();
    ASSERT_EQ(table.size(), 37u);
    std::set<std::pair<std::uint16_t, std::uint8_t>> keys;
    for (const Accelerator& a : table) EXPECT_TRUE(keys.insert({a.key, a.modifiers}).second) << a.command;
    EXPECT_EQ(table.front().command, ID_HEADING1);
    EXPECT_EQ(table[8].command, ID_EDIT_COPY);
    EXPECT_EQ(table[9].command, ID_CENTER);
    EXPECT_EQ(table[18].command, ID_BLOCK_QUOTE);
    EXPECT_EQ(table[34].command, ID_LINE_BREAK);
    EXPECT_EQ(table.back().command, ID_EDIT_UNDO);
}

TEST(Accelerators, FindMatchesKeyAndExactModifiers) {
    struct Case {
        std::uint16_t key;
        std::uint8_t modifiers;
        std::uint16_t command;
    };
    const Case cases[] = {
        {'F', MOD_ALT, ID_FONT_SIZE},  // before the File and Font mnemonics
        {'E', MOD_ALT, ID_EMPHASIS},
        {'H', MOD_ALT, ID_RULE},
        {'S', MOD_ALT, 0},  // left to the Structure menu's mnemonic
        {'N', MOD_CONTROL, 0},
        {'O', MOD_CONTROL, 0},
        {'Q', MOD_ALT, ID_SHORT_QUOTE},
        {'Q', MOD_ALT | MOD_SHIFT, ID_BLOCK_QUOTE},
        {'S', MOD_CONTROL, ID_FILE_SAVE},
        {'S', MOD_CONTROL | MOD_SHIFT, ID_FILE_SAVE_AS},
        {'C', MOD_CONTROL, ID_EDIT_COPY},
        {'C', MOD_ALT, ID_CENTER},
        {'F', MOD_ALT | MOD_CONTROL, 0},
        {'F', MOD_NONE, 0},
        {'1', MOD_CONTROL, ID_HEADING1},
        {'1', MOD_NONE, 0},
        {VK_F1, MOD_NONE, 0},
        {VK_F1, MOD_SHIFT, ID_INSERT_STANDARD_TAGS},
        {VK_F2, MOD_NONE, ID_LINK},
        {VK_F2, MOD_SHIFT, ID_FORM},
        {VK_RETURN, MOD_CONTROL, ID_LINE_BREAK},
        {VK_RETURN, MOD_NONE, 0},
        {VK_DELETE, MOD_ALT, ID_DELETED},
        {VK_INSERT, MOD_ALT, ID_INSERTED},
        // Redo's two keys, added where the table leaves them free.
        {'Y', MOD_CONTROL, ID_EDIT_REDO},
        {'Z', MOD_CONTROL | MOD_SHIFT, ID_EDIT_REDO},
        {'Z', MOD_CONTROL, ID_EDIT_UNDO},
        // The document windows' keys and F10 belong to the frame, not to the table.
        {VK_F6, MOD_CONTROL, 0},
        {VK_F6, MOD_CONTROL | MOD_SHIFT, 0},
        {VK_F4, MOD_CONTROL, 0},
        {0x79, MOD_NONE, 0},  // F10
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindAccelerator(c.key, c.modifiers), c.command) << c.key << "+" << int(c.modifiers);
}

// Each key of the table is shown, spelled the menus' way, by its command's item in the document menu.
TEST(Accelerators, EachKeyIsNamedByItsCommandsItemInTheDocumentMenu) {
    const auto walk = WalkMenu(IDR_HTMLTYPE);
    for (const Accelerator& a : AcceleratorTable()) {
        const auto* item = FindItem(walk, a.command);
        ASSERT_NE(item, nullptr) << "no menu item shows command " << a.command;
        const auto name = CaptionKeyName(item->entry->caption);
        ASSERT_TRUE(name.has_value()) << item->entry->caption;
        EXPECT_EQ(ParseKeyName(*name), (Key{a.key, a.modifiers})) << item->entry->caption;
    }
}

// The keys of the commands the registry flags added are shown by their items, take no key of the
// table and no Alt+letter, which the menus' mnemonics need.
TEST(Accelerators, AddedKeysAreNamedByTheirItemsAndCollideWithNothing) {
    const auto walk = WalkMenu(IDR_HTMLTYPE);
    std::set<std::pair<std::uint16_t, std::uint8_t>> tableKeys;
    for (const Accelerator& a : AcceleratorTable()) tableKeys.insert({a.key, a.modifiers});
    int added = 0;
    for (const CommandInfo& row : CommandRegistry()) {
        if (row.origin != CommandOrigin::Added || row.key.key == 0) continue;
        ++added;
        const Accelerator a{row.key.key, row.key.modifiers, row.id};
        EXPECT_FALSE(tableKeys.contains({a.key, a.modifiers})) << a.command;
        EXPECT_FALSE(a.modifiers == MOD_ALT || a.modifiers == (MOD_ALT | MOD_SHIFT)) << a.command;
        EXPECT_EQ(FindAccelerator(a.key, a.modifiers), a.command);
        const auto* item = FindItem(walk, a.command);
        ASSERT_NE(item, nullptr) << "no menu item shows command " << a.command;
        const auto name = CaptionKeyName(item->entry->caption);
        ASSERT_TRUE(name.has_value()) << item->entry->caption;
        EXPECT_EQ(ParseKeyName(*name), (Key{a.key, a.modifiers})) << item->entry->caption;
        if (row.secondKey.key == 0) continue;
        const Key second{row.secondKey.key, row.secondKey.modifiers};
        EXPECT_FALSE(tableKeys.contains({second.key, second.modifiers})) << a.command;
        EXPECT_FALSE(second.modifiers == MOD_ALT || second.modifiers == (MOD_ALT | MOD_SHIFT)) << a.command;
        EXPECT_EQ(FindAccelerator(second.key, second.modifiers), a.command);
    }
    EXPECT_GT(added, 0);
}

// The table is exactly the keys of the commands the registry does not flag added; the look-up
// answers every key of the registry, the table's and the added ones, and no other.
TEST(Accelerators, TableHoldsTheSpecifiedCommandsKeysAndTheLookUpEveryKey) {
    using Entry = std::tuple<std::uint16_t, std::uint16_t, std::uint8_t>;  // command, key, modifiers
    std::set<Entry> specified, table, registry;
    for (const CommandInfo& row : CommandRegistry()) {
        if (row.secondKey.key != 0) registry.insert({row.id, row.secondKey.key, row.secondKey.modifiers});
        if (row.key.key == 0) continue;
        const Entry entry{row.id, row.key.key, row.key.modifiers};
        registry.insert(entry);
        if (row.origin == CommandOrigin::Specified) specified.insert(entry);
    }
    for (const Accelerator& a : AcceleratorTable()) table.insert({a.command, a.key, a.modifiers});
    EXPECT_EQ(table, specified);

    std::set<Entry> found;
    for (std::uint16_t key = 0; key <= 0xFF; ++key)
        for (std::uint8_t mods = 0; mods <= (MOD_SHIFT | MOD_CONTROL | MOD_ALT); ++mods)
            if (const std::uint16_t command = FindAccelerator(key, mods)) found.insert({command, key, mods});
    EXPECT_EQ(found, registry);
}

// Key names are display text: the table decides. Exactly three captions name a key the table lacks.
TEST(Accelerators, CaptionKeysAgreeWithTheTableSaveTheKnownThree) {
    std::set<std::pair<int, std::uint16_t>> lacking;
    for (int menu : {IDR_MAINFRAME, IDR_HTMLTYPE}) {
        for (const auto& item : WalkMenu(menu).items) {
            const auto name = CaptionKeyName(item.entry->caption);
            if (!name) continue;
            const auto key = ParseKeyName(*name);
            ASSERT_TRUE(key.has_value()) << "unreadable key name: " << item.entry->caption;
            const std::uint16_t command = FindAccelerator(key->key, key->modifiers);
            if (command == 0)
                lacking.insert({menu, item.entry->command});
            else
                EXPECT_EQ(command, item.entry->command)
                    << "caption names another command's key: " << item.entry->caption;
        }
    }
    const std::set<std::pair<int, std::uint16_t>> expected = {
        {IDR_MAINFRAME, ID_FILE_NEW}, {IDR_MAINFRAME, ID_FILE_OPEN}, {IDR_HTMLTYPE, ID_STRONG}};
    EXPECT_EQ(lacking, expected);
}

}  // namespace
}  // namespace orvane
