// The dialogs of lists and dingbats: each one's control numbers beside its template.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "framework/DialogTemplate.h"
#include "resources/Dingbats.h"

namespace orvane {

struct OrderedListIds {
    static constexpr int kTemplate = 133, kHeading = 1155, kCompact = 1156, kContinue = 1157, kSeqNum = 1159;
};

inline constexpr DialogItem kOrderedListItems[] = {
    {ControlKind::Label, kStatic, "List Heading:", 7, 9, 64, 8, 0},
    {ControlKind::Edit, OrderedListIds::kHeading, "", 74, 7, 124, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, OrderedListIds::kCompact, "Compact", 74, 23, 50, 10, kGroup | kTabStop},
    {ControlKind::CheckBox, OrderedListIds::kContinue, "Continue", 130, 23, 50, 10, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Starting Number:", 7, 38, 64, 8, 0},
    {ControlKind::Edit, OrderedListIds::kSeqNum, "", 74, 36, 40, 12, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 205, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 205, 24, 50, 14, kTabStop},
};

// Radio group: kWrap ("None", "Horizontal", "Vertical").
struct UnorderedListIds {
    static constexpr int kTemplate = 134, kHeading = 1160, kCompact = 1161, kPlain = 1162, kSrc = 1163,
                         kWrap = 1166;
};

inline constexpr DialogItem kUnorderedListItems[] = {
    {ControlKind::Label, kStatic, "List Heading:", 7, 9, 64, 8, 0},
    {ControlKind::Edit, UnorderedListIds::kHeading, "", 74, 7, 130, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, UnorderedListIds::kCompact, "Compact", 74, 24, 50, 10, kGroup | kTabStop},
    {ControlKind::CheckBox, UnorderedListIds::kPlain, "Plain", 130, 24, 50, 10, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Bullet SRC URL:", 7, 40, 64, 8, 0},
    {ControlKind::Edit, UnorderedListIds::kSrc, "", 74, 38, 130, 12, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Wrap", 212, 7, 82, 46, 0},
    {ControlKind::RadioButton, UnorderedListIds::kWrap, "None", 219, 18, 68, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1058, "Horizontal", 219, 29, 68, 10, 0},
    {ControlKind::RadioButton, 1059, "Vertical", 219, 40, 68, 10, 0},
    {ControlKind::DefPushButton, kIdOk, "OK", 301, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 301, 24, 50, 14, kTabStop},
};

// Radio group: kDingbat, the first of the 41 buttons, which the dingbat table numbers.
struct DingbatIds {
    static constexpr int kTemplate = 135, kDingbat = kDingbats[0].control;
};

// The dingbat buttons are one radio group, in the table's order: down the first column, then the
// next, kDingbatRows to a column. The box takes nearly the whole width beside the buttons, with narrow
// margins: "Compressed Document" and "UUEncoded Document" need all of their columns.
inline constexpr std::size_t kDingbatRows = 17;
inline constexpr short kDingbatColumnX[] = {9, 101, 146};
inline constexpr short kDingbatColumnCx[] = {92, 45, 89};
static_assert((kDingbatCount + kDingbatRows - 1) / kDingbatRows == std::size(kDingbatColumnX));

constexpr auto MakeDingbatItems() {
    std::array<DialogItem, kDingbatCount + 3> items{};
    std::size_t n = 0;
    items[n++] = {ControlKind::GroupBox, kStatic, "Dingbat", 5, 7, 231, 209, 0};
    for (std::size_t i = 0; i < kDingbatCount; ++i) {
        const std::size_t column = i / kDingbatRows;
        const std::size_t row = i % kDingbatRows;
        items[n++] = {ControlKind::RadioButton,
                      kDingbats[i].control,
                      kDingbats[i].label,
                      kDingbatColumnX[column],
                      static_cast<short>(21 + 11 * row),
                      kDingbatColumnCx[column],
                      10,
                      static_cast<std::uint8_t>(i == 0 ? kGroup | kTabStop : 0)};
    }
    items[n++] = {ControlKind::DefPushButton, kIdOk, "OK", 239, 7, 50, 14, kGroup | kTabStop};
    items[n++] = {ControlKind::PushButton, kIdCancel, "Cancel", 239, 24, 50, 14, kTabStop};
    return items;
}

inline constexpr auto kDingbatItems = MakeDingbatItems();

// The group's templates, in the order FindDialogTemplate walks them.
inline constexpr DialogTemplate kListsDialogTemplates[] = {
    {OrderedListIds::kTemplate, "Ordered List", 262, 55, kOrderedListItems},
    {UnorderedListIds::kTemplate, "Unordered List", 358, 60, kUnorderedListItems},
    {DingbatIds::kTemplate, "Dingbat", 294, 223, kDingbatItems},
};

}  // namespace orvane
