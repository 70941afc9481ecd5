// The dialog templates for lists and dingbats.
#include <array>
#include <cstddef>
#include <iterator>

#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"
#include "resources/Dingbats.h"

namespace orvane {

namespace {

using K = ControlKind;

// Holds three dialog layouts as constant tables and hands them out as one span. Each row gives a
// control's kind, number, text, position, size and flags. Two tables are written out by hand,
// while the dingbat one is built at compile time from kDingbats. kTemplates ties each table to its
// template number, title and size, and ListsDialogTemplates exposes the result.
constexpr DialogItem kOrderedList[] = {
    {K::Label, kStatic, "List Heading:", 7, 9, 64, 8, 0},
    {K::Edit, OrderedListIds::kHeading, "", 74, 7, 124, 12, kGroup | kTabStop},
    {K::CheckBox, OrderedListIds::kCompact, "Compact", 74, 23, 50, 10, kGroup | kTabStop},
    {K::CheckBox, OrderedListIds::kContinue, "Continue", 130, 23, 50, 10, kGroup | kTabStop},
    {K::Label, kStatic, "Starting Number:", 7, 38, 64, 8, 0},
    {K::Edit, OrderedListIds::kSeqNum, "", 74, 36, 40, 12, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 205, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 205, 24, 50, 14, kTabStop},
};

// The Wrap buttons are numbered 1166, 1058 and 1059, so their group rests on row order, not on
// consecutive numbers: the first has kGroup, the next two have no flags, and the kGroup of OK
// starts the next group.
constexpr DialogItem kUnorderedList[] = {
    {K::Label, kStatic, "List Heading:", 7, 9, 64, 8, 0},
    {K::Edit, UnorderedListIds::kHeading, "", 74, 7, 130, 12, kGroup | kTabStop},
    {K::CheckBox, UnorderedListIds::kCompact, "Compact", 74, 24, 50, 10, kGroup | kTabStop},
    {K::CheckBox, UnorderedListIds::kPlain, "Plain", 130, 24, 50, 10, kGroup | kTabStop},
    {K::Label, kStatic, "Bullet SRC URL:", 7, 40, 64, 8, 0},
    {K::Edit, UnorderedListIds::kSrc, "", 74, 38, 130, 12, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Wrap", 212, 7, 82, 46, 0},
    {K::RadioButton, UnorderedListIds::kWrap, "None", 219, 18, 68, 10, kGroup | kTabStop},
    {K::RadioButton, 1058, "Horizontal", 219, 29, 68, 10, 0},
    {K::RadioButton, 1059, "Vertical", 219, 40, 68, 10, 0},
    {K::DefPushButton, kIdOk, "OK", 301, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 301, 24, 50, 14, kTabStop},
};

// The dingbat buttons are one radio group, in the table's order: down the first column, then the
// next, kDingbatRows to a column. The box takes nearly the whole width beside the buttons, with narrow
// margins: "Compressed Document" and "UUEncoded Document" need all of their columns.
constexpr std::size_t kDingbatRows = 17;
// Each column starts where the one before it ends: 9 + 92 = 101 and 101 + 45 = 146. The last ends
// at 235, just inside the box's edge at 5 + 231 = 236, so changing a width means moving the later
// starts.
constexpr short kDingbatColumnX[] = {9, 101, 146};
constexpr short kDingbatColumnCx[] = {92, 45, 89};
// The division rounds up: 41 dingbats give 57 / 17 = 3 columns, the last holding 7.
// kDingbatColumnCx must keep the same length, since the same index reads both arrays.
static_assert((kDingbatCount + kDingbatRows - 1) / kDingbatRows == std::size(kDingbatColumnX));

constexpr auto MakeDingbatItems() {
    // The three extra items are the box, OK and Cancel. Rows added below must be counted here too.
    std::array<DialogItem, kDingbatCount + 3> items{};
    std::size_t n = 0;
    items[n++] = {K::GroupBox, kStatic, "Dingbat", 5, 7, 231, 209, 0};
    for (std::size_t i = 0; i < kDingbatCount; ++i) {
        // Item 20, for example, falls in column 1, row 3, and so lands at x 101, y 21 + 33 = 54.
        const std::size_t column = i / kDingbatRows;
        const std::size_t row = i % kDingbatRows;
        items[n++] = {K::RadioButton,
                      kDingbats[i].control,
                      kDingbats[i].label,
                      kDingbatColumnX[column],
                      static_cast<short>(21 + 11 * row),
                      kDingbatColumnCx[column],
                      10,
                      static_cast<std::uint8_t>(i == 0 ? kGroup | kTabStop : 0)};
    }
    items[n++] = {K::DefPushButton, kIdOk, "OK", 239, 7, 50, 14, kGroup | kTabStop};
    items[n++] = {K::PushButton, kIdCancel, "Cancel", 239, 24, 50, 14, kTabStop};
    return items;
}

constexpr auto kDingbat = MakeDingbatItems();

constexpr DialogTemplate kTemplates[] = {
    {OrderedListIds::kTemplate, "Ordered List", 262, 55, kOrderedList},
    {UnorderedListIds::kTemplate, "Unordered List", 358, 60, kUnorderedList},
    {DingbatIds::kTemplate, "Dingbat", 294, 223, kDingbat},
};

}  // namespace

std::span<const DialogTemplate> ListsDialogTemplates() {
    return kTemplates;
}

}  // namespace orvane
