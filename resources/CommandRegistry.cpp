// The command registry's checks of its rows (written in CommandIds.h) and its look-up by binary search.
#include "resources/CommandRegistry.h"

#include <algorithm>

namespace orvane {
namespace {

using registry::kRows;

constexpr bool IsStrictlyIncreasing(std::span<const CommandInfo> rows) {
    return std::ranges::adjacent_find(
               rows, [](const CommandInfo& a, const CommandInfo& b) { return a.id >= b.id; }) == rows.end();
}
static_assert(IsStrictlyIncreasing(kRows), "the binary search needs the rows sorted by number");

// A key runs one command: the accelerator look-up takes the first row with it. Only the added
// commands have second keys.
constexpr bool KeysAreDistinct(std::span<const CommandInfo> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].secondKey.key != 0 &&
            (rows[i].origin != CommandOrigin::Added || rows[i].secondKey == rows[i].key))
            return false;
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            for (const CommandKey& a : {rows[i].key, rows[i].secondKey})
                for (const CommandKey& b : {rows[j].key, rows[j].secondKey})
                    if (a.key != 0 && a == b) return false;
    }
    return true;
}
static_assert(KeysAreDistinct(kRows));

// The string table joins a tip to its prompt; a tip alone would read as a prompt.
constexpr bool TipsHavePrompts(std::span<const CommandInfo> rows) {
    return std::ranges::all_of(rows, [](const CommandInfo& row) { return !row.tip || row.prompt; });
}
static_assert(TipsHavePrompts(kRows));

}  // namespace

std::span<const CommandInfo> CommandRegistry() {
    return kRows;
}

const CommandInfo* FindCommand(CommandId id) {
    const auto it = std::ranges::lower_bound(kRows, id, {}, &CommandInfo::id);
    return it != std::end(kRows) && it->id == id ? &*it : nullptr;
}

}  // namespace orvane
