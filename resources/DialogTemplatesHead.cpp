// The dialog templates for the document head and body.
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace orvane {

namespace {

using K = ControlKind;

// Only the first two type buttons are tab stops; the others are reached with the arrow keys.
constexpr DialogItem kDocType[] = {
    {K::GroupBox, kStatic, "Type", 3, 4, 108, 61, 0},
    {K::RadioButton, DocTypeIds::kType, "HTML 3.0", 6, 15, 104, 10, kGroup | kTabStop},
    {K::RadioButton, 1053, "HTML 2.0", 6, 27, 104, 10, kTabStop},
    {K::RadioButton, 1054, "Netscape", 6, 39, 104, 10, 0},
    {K::RadioButton, 1056, "Microsoft Internet Explorer", 6, 51, 104, 10, 0},
    {K::DefPushButton, kIdOk, "OK", 3, 69, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 61, 69, 50, 14, kTabStop},
};

// A row holds kind, control number, text, x, y, width, height and flags, and the order of the rows
// is the tab order: edit, OK, Cancel. The numbers must fit the size in kTemplates: 7 + 172 + 7 =
// 186 across, and Cancel ends at 129 + 50 = 179, flush with the edit.
constexpr DialogItem kBaseUrl[] = {
    {K::Label, kStatic, "Base URL:", 7, 7, 172, 8, 0},
    {K::Edit, BaseUrlIds::kUrl, "", 7, 18, 172, 12, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 7, 42, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 129, 42, 50, 14, kTabStop},
};

// OK and Cancel are drawn beside the first two edits but follow Content in the tab order. The
// Content edit runs on below them to 70 + 169 = 239, the same right edge as the buttons at 189 +
// 50.
constexpr DialogItem kMeta[] = {
    {K::Label, kStatic, "Http Equivalent:", 7, 9, 60, 8, kRight},
    {K::Edit, MetaIds::kHttpEquiv, "", 70, 7, 112, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Name:", 7, 26, 60, 8, kRight},
    {K::Edit, MetaIds::kName, "", 70, 24, 112, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Content:", 7, 43, 60, 8, 0},
    {K::Edit, MetaIds::kContent, "", 70, 41, 169, 12, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 189, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 189, 24, 50, 14, kTabStop},
};

// Group boxes only draw frames; the controls inside are placed in dialog coordinates, so moving a
// box means moving its contents too. Colours fills 7 to 239, beneath the buttons, with edits at x
// 64 and 178 and rows 17 apart (105, 122, 139).
constexpr DialogItem kBody[] = {
    {K::GroupBox, kStatic, "Background Image URL", 7, 7, 175, 44, 0},
    {K::Edit, BodyIds::kBackground, "", 14, 18, 161, 12, kGroup | kTabStop},
    {K::CheckBox, BodyIds::kFixed, "Fixed (Microsoft IE watermark)", 14, 35, 161, 10, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Margins (Microsoft IE) in Pixels", 7, 57, 175, 30, 0},
    {K::Label, kStatic, "Top:", 14, 71, 20, 8, 0},
    {K::Edit, BodyIds::kTopMargin, "", 36, 69, 40, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Left:", 98, 71, 20, 8, 0},
    {K::Edit, BodyIds::kLeftMargin, "", 120, 69, 40, 12, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Colours", 7, 93, 232, 64, 0},
    {K::Label, kStatic, "Background:", 14, 107, 48, 8, 0},
    {K::Edit, BodyIds::kBgColor, "", 64, 105, 52, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Text:", 126, 107, 50, 8, 0},
    {K::Edit, BodyIds::kText, "", 178, 105, 54, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Link:", 14, 124, 48, 8, 0},
    {K::Edit, BodyIds::kLink, "", 64, 122, 52, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Visited Link:", 126, 124, 50, 8, 0},
    {K::Edit, BodyIds::kVLink, "", 178, 122, 54, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Active Link:", 14, 141, 48, 8, 0},
    {K::Edit, BodyIds::kALink, "", 64, 139, 52, 12, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 189, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 189, 24, 50, 14, kTabStop},
};

// The unnamed namespace keeps this name local, so other template files can have a kTemplates too.
constexpr DialogTemplate kTemplates[] = {
    {BaseUrlIds::kTemplate, "Base URL", 186, 63, kBaseUrl},
    {MetaIds::kTemplate, "Meta", 246, 60, kMeta},
    {BodyIds::kTemplate, "Body", 246, 175, kBody},
    {DocTypeIds::kTemplate, "Document Type", 114, 87, kDocType},
};

}  // namespace

// The result is a view of a constant table with static storage, so it stays valid for the whole
// run and nobody has to free it.
std::span<const DialogTemplate> HeadDialogTemplates() {
    // The span takes its length, 4 here, from the array type, so a new row needs no count changed.
    return kTemplates;
}

}  // namespace orvane
