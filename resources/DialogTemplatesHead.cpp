// The dialog templates for the document head and body.
#include "resources/DialogTemplates.h"

namespace orvane {

namespace {

using K = ControlKind;

// Only the first two type buttons are tab stops; the others are reached with the arrow keys.
constexpr DialogItem kDocType[] = {
    {K::GroupBox, kStatic, "Type", 3, 4, 108, 61, 0},
    {K::RadioButton, 1068, "HTML 3.0", 6, 15, 104, 10, kGroup | kTabStop},
    {K::RadioButton, 1053, "HTML 2.0", 6, 27, 104, 10, kTabStop},
    {K::RadioButton, 1054, "Netscape", 6, 39, 104, 10, 0},
    {K::RadioButton, 1056, "Microsoft Internet Explorer", 6, 51, 104, 10, 0},
    {K::DefPushButton, kIdOk, "OK", 3, 69, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 61, 69, 50, 14, kTabStop},
};

constexpr DialogItem kBaseUrl[] = {
    {K::Label, kStatic, "Base URL:", 7, 7, 172, 8, 0},
    {K::Edit, 1021, "", 7, 18, 172, 12, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 7, 42, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 129, 42, 50, 14, kTabStop},
};

constexpr DialogItem kMeta[] = {
    {K::Label, kStatic, "Http Equivalent:", 7, 9, 60, 8, kRight},
    {K::Edit, 1022, "", 70, 7, 112, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Name:", 7, 26, 60, 8, kRight},
    {K::Edit, 1023, "", 70, 24, 112, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Content:", 7, 43, 60, 8, 0},
    {K::Edit, 1024, "", 70, 41, 169, 12, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 189, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 189, 24, 50, 14, kTabStop},
};

constexpr DialogItem kBody[] = {
    {K::GroupBox, kStatic, "Background Image URL", 7, 7, 175, 44, 0},
    {K::Edit, 1025, "", 14, 18, 161, 12, kGroup | kTabStop},
    {K::CheckBox, 1032, "Fixed (Microsoft IE watermark)", 14, 35, 161, 10, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Margins (Microsoft IE) in Pixels", 7, 57, 175, 30, 0},
    {K::Label, kStatic, "Top:", 14, 71, 20, 8, 0},
    {K::Edit, 1074, "", 36, 69, 40, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Left:", 98, 71, 20, 8, 0},
    {K::Edit, 1075, "", 120, 69, 40, 12, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Colours", 7, 93, 232, 64, 0},
    {K::Label, kStatic, "Background:", 14, 107, 48, 8, 0},
    {K::Edit, 1026, "", 64, 105, 52, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Text:", 126, 107, 50, 8, 0},
    {K::Edit, 1028, "", 178, 105, 54, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Link:", 14, 124, 48, 8, 0},
    {K::Edit, 1029, "", 64, 122, 52, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Visited Link:", 126, 124, 50, 8, 0},
    {K::Edit, 1030, "", 178, 122, 54, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Active Link:", 14, 141, 48, 8, 0},
    {K::Edit, 1031, "", 64, 139, 52, 12, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 189, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 189, 24, 50, 14, kTabStop},
};

constexpr DialogTemplate kTemplates[] = {
    {109, "Base URL", 186, 63, kBaseUrl},
    {110, "Meta", 246, 60, kMeta},
    {111, "Body", 246, 175, kBody},
    {119, "Document Type", 114, 87, kDocType},
};

}  // namespace

std::span<const DialogTemplate> HeadDialogTemplates() {
    return kTemplates;
}

}  // namespace orvane
