// The dialog templates for scrolling text and background sound.
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace orvane {

namespace {

using K = ControlKind;

// Describes the marquee and background sound dialogs as constant tables, one row per control, and
// returns both through a single span. kTemplates joins each table to its template number, title
// and size, and MediaDialogTemplates is what makes that list reachable from outside the unnamed
// namespace. Row order carries meaning as well as the coordinates: a radio group is the row with
// kGroup and the flagless buttons after it, so moving rows can regroup the buttons.
constexpr DialogItem kMarquee[] = {
    {K::GroupBox, kStatic, "Behaviour", 7, 7, 60, 50, 0},
    {K::RadioButton, MarqueeIds::kBehavior, "Scroll", 13, 18, 50, 10, kGroup | kTabStop},
    {K::RadioButton, 1053, "Slide", 13, 30, 50, 10, 0},
    {K::RadioButton, 1054, "Alternate", 13, 42, 50, 10, 0},
    {K::GroupBox, kStatic, "Direction", 71, 7, 59, 50, 0},
    {K::RadioButton, MarqueeIds::kDirection, "Left", 77, 18, 48, 10, kGroup | kTabStop},
    {K::RadioButton, 1059, "Right", 77, 30, 48, 10, 0},
    {K::Label, kStatic, "Amount:", 7, 65, 40, 8, 0},
    {K::Edit, MarqueeIds::kAmount, "", 50, 63, 36, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Delay:", 7, 81, 40, 8, 0},
    {K::Edit, MarqueeIds::kDelay, "", 50, 79, 36, 12, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Loop", 7, 95, 123, 29, 0},
    {K::Edit, MarqueeIds::kLoop, "", 14, 107, 36, 12, kGroup | kTabStop},
    {K::CheckBox, MarqueeIds::kLoopInfinite, "Infinite", 58, 108, 60, 10, kGroup | kTabStop},
    {K::Label, kStatic, "Width:", 7, 132, 40, 8, 0},
    {K::Edit, MarqueeIds::kWidth, "", 50, 130, 36, 12, kGroup | kTabStop},
    {K::CheckBox, MarqueeIds::kWidthPercent, "Percent", 92, 131, 38, 10, kGroup | kTabStop},
    {K::Label, kStatic, "Height:", 7, 148, 40, 8, 0},
    {K::Edit, MarqueeIds::kHeight, "", 50, 146, 36, 12, kGroup | kTabStop},
    {K::CheckBox, MarqueeIds::kHeightPercent, "Percent", 92, 147, 38, 10, kGroup | kTabStop},
    {K::Label, kStatic, "Background Color:", 7, 164, 80, 8, 0},
    {K::Edit, MarqueeIds::kBgColor, "", 7, 174, 123, 12, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Align", 137, 59, 50, 50, 0},
    {K::RadioButton, MarqueeIds::kAlign, "Top", 143, 70, 40, 10, kGroup | kTabStop},
    {K::RadioButton, 1056, "Middle", 143, 82, 40, 10, 0},
    {K::RadioButton, 1057, "Bottom", 143, 94, 40, 10, 0},
    {K::GroupBox, kStatic, "Margins", 137, 115, 50, 71, 0},
    {K::Label, kStatic, "Horizontal:", 143, 126, 40, 8, 0},
    {K::Edit, MarqueeIds::kHSpace, "", 143, 136, 38, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Vertical:", 143, 154, 40, 8, 0},
    {K::Edit, MarqueeIds::kVSpace, "", 143, 164, 38, 12, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 137, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 137, 24, 50, 14, kTabStop},
};

// Loop has both an edit for a count and a check box for endless looping, each with its own number.
// The table only places them; nothing here links the two or disables one when the other is used.
constexpr DialogItem kSound[] = {
    {K::Label, kStatic, "Source:", 7, 9, 30, 8, 0},
    {K::Edit, SoundIds::kSrc, "", 40, 7, 150, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Loop:", 7, 26, 30, 8, 0},
    {K::Edit, SoundIds::kLoop, "", 40, 24, 30, 12, kGroup | kTabStop},
    {K::CheckBox, SoundIds::kLoopInfinite, "Loop Infinitely", 78, 25, 70, 10, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 197, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 197, 24, 50, 14, kTabStop},
};

// The sizes follow from the rows: Marquee is 194 wide because its buttons end at 137 + 50 = 187
// and 7 is left as margin; Background Sound likewise is 197 + 50 + 7 = 254. Moving the buttons
// means changing these as well.
constexpr DialogTemplate kTemplates[] = {
    {MarqueeIds::kTemplate, "Marquee", 194, 196, kMarquee},
    {SoundIds::kTemplate, "Background Sound", 254, 52, kSound},
};

}  // namespace

// The span refers to a constant array with static storage, so it stays valid after the call and
// callers have nothing to free.
std::span<const DialogTemplate> MediaDialogTemplates() {
    return kTemplates;
}

}  // namespace orvane
