// The accelerator table in table order and its look-up.
#include "resources/Accelerators.h"

#include <algorithm>

#include "resources/CommandIds.h"

namespace orvane {
namespace {

constexpr std::uint8_t kCtrl = MOD_CONTROL;
constexpr std::uint8_t kAlt = MOD_ALT;
constexpr std::uint8_t kShift = MOD_SHIFT;

// Ctrl+N, Ctrl+O and Alt+S are missing on purpose: Alt+S must reach the Structure menu's mnemonic.
constexpr Accelerator kAccelerators[] = {
    {'1', kCtrl, ID_HEADING1},
    {'2', kCtrl, ID_HEADING2},
    {'3', kCtrl, ID_HEADING3},
    {'4', kCtrl, ID_HEADING4},
    {'5', kCtrl, ID_HEADING5},
    {'6', kCtrl, ID_HEADING6},
    {'A', kAlt, ID_ADDRESS},
    {'B', kAlt, ID_BOLD},
    {'C', kCtrl, ID_EDIT_COPY},
    {'C', kAlt, ID_CENTER},
    {'E', kAlt, ID_EMPHASIS},
    {'F', kAlt, ID_FONT_SIZE},
    {'H', kAlt, ID_RULE},
    {'I', kAlt, ID_ITALIC},
    {'L', kAlt, ID_LIST_ITEM},
    {'M', kAlt, ID_MARQUEE},
    {'P', kAlt, ID_PARAGRAPH},
    {'Q', kAlt, ID_SHORT_QUOTE},
    {'Q', kAlt | kShift, ID_BLOCK_QUOTE},
    {'S', kCtrl, ID_FILE_SAVE},
    {'S', kCtrl | kShift, ID_FILE_SAVE_AS},
    {'T', kAlt, ID_TAB},
    {'U', kAlt, ID_UNDERLINE},
    {'V', kCtrl, ID_EDIT_PASTE},
    {VK_DELETE, kAlt, ID_DELETED},
    {VK_F1, kShift, ID_INSERT_STANDARD_TAGS},
    {VK_F2, MOD_NONE, ID_LINK},
    {VK_F2, kShift, ID_FORM},
    {VK_F3, MOD_NONE, ID_ANCHOR},
    {VK_F4, MOD_NONE, ID_COMMENT},
    {VK_F5, MOD_NONE, ID_IMAGE},
    {VK_F6, MOD_NONE, ID_TABLE},
    {VK_F7, MOD_NONE, ID_TABLE_ELEMENT},
    {VK_INSERT, kAlt, ID_INSERTED},
    {VK_RETURN, kCtrl, ID_LINE_BREAK},
    {'X', kCtrl, ID_EDIT_CUT},
    {'Z', kCtrl, ID_EDIT_UNDO},
};

// The usual keys of a Linux desktop's text editors, where the table leaves them free: F3, the
// common Find Next elsewhere, is Anchor here.
constexpr Accelerator kAddedAccelerators[] = {
    {'F', kCtrl, ID_EDIT_FIND},
    {'G', kCtrl, ID_EDIT_REPEAT},
    {'G', kCtrl | kShift, ID_EDIT_FIND_PREVIOUS},
    {'H', kCtrl, ID_EDIT_REPLACE},
    {'I', kCtrl, ID_EDIT_GOTO_LINE},
    {VK_F12, MOD_NONE, ID_VIEW_PREVIEW},
};

CommandId FindIn(std::span<const Accelerator> table, std::uint16_t key, std::uint8_t modifiers) {
    const auto it = std::ranges::find_if(
        table, [&](const Accelerator& a) { return a.key == key && a.modifiers == modifiers; });
    return it == table.end() ? 0 : it->command;
}

}  // namespace

std::span<const Accelerator> AcceleratorTable() {
    return kAccelerators;
}

std::span<const Accelerator> AddedAccelerators() {
    return kAddedAccelerators;
}

CommandId FindAccelerator(std::uint16_t key, std::uint8_t modifiers) {
    if (const CommandId command = FindIn(kAccelerators, key, modifiers)) return command;
    return FindIn(kAddedAccelerators, key, modifiers);
}

}  // namespace orvane
