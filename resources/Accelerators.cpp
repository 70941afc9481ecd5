// The accelerator table in table order and its look-up.
#include "resources/Accelerators.h"

#include <algorithm>
#include <array>

#include "resources/CommandIds.h"
#include "resources/CommandRegistry.h"

namespace orvane {
namespace {

// The commands of the table in table order; each command's key is its row's in the command registry.
// clang-format off
constexpr CommandId kTableOrder[] = {
    ID_HEADING1,
    ID_HEADING2,
    ID_HEADING3,
    ID_HEADING4,
    ID_HEADING5,
    ID_HEADING6,
    ID_ADDRESS,
    ID_BOLD,
    ID_EDIT_COPY,
    ID_CENTER,
    ID_EMPHASIS,
    ID_FONT_SIZE,
    ID_RULE,
    ID_ITALIC,
    ID_LIST_ITEM,
    ID_MARQUEE,
    ID_PARAGRAPH,
    ID_SHORT_QUOTE,
    ID_BLOCK_QUOTE,
    ID_FILE_SAVE,
    ID_FILE_SAVE_AS,
    ID_TAB,
    ID_UNDERLINE,
    ID_EDIT_PASTE,
    ID_DELETED,
    ID_INSERT_STANDARD_TAGS,
    ID_LINK,
    ID_FORM,
    ID_ANCHOR,
    ID_COMMENT,
    ID_IMAGE,
    ID_TABLE,
    ID_TABLE_ELEMENT,
    ID_INSERTED,
    ID_LINE_BREAK,
    ID_EDIT_CUT,
    ID_EDIT_UNDO,
};
// clang-format on

using Table = std::array<Accelerator, std::size(kTableOrder)>;

// The order comes from kTableOrder and the keys from the registry, so a key is changed in its row
// alone. A command without a row still keeps its place, with an empty key.
Table BuildTable() {
    Table table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const CommandInfo* row = FindCommand(kTableOrder[i]);
        const CommandKey key = row ? row->key : CommandKey{};
        table[i] = {key.key, key.modifiers, kTableOrder[i]};
    }
    return table;
}

}  // namespace

std::span<const Accelerator> AcceleratorTable() {
    // Built once, on the first call. Being static, it outlives every span handed out.
    static const Table table = BuildTable();
    return table;
}

CommandId FindAccelerator(std::uint16_t key, std::uint8_t modifiers) {
    const CommandKey wanted{key, modifiers};
    // A row without a key holds an empty one, which a request for key 0 could match.
    if (wanted.key == 0) return 0;
    const auto rows = CommandRegistry();
    // Either key of a row counts: Ctrl+Shift+Z differs from Redo's first key, Ctrl+Y, but equals
    // its second, so the result is 57644.
    const auto it = std::ranges::find_if(
        rows, [&](const CommandInfo& row) { return row.key == wanted || row.secondKey == wanted; });
    return it == rows.end() ? 0 : it->id;
}

}  // namespace orvane
