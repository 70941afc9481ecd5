// The dialogs of scrolling text and background sound: each one's control numbers beside its template.
#pragma once

#include "framework/DialogTemplate.h"

namespace orvane {

// Radio groups: kBehavior ("Scroll", "Slide", "Alternate"), kDirection ("Left", "Right"), kAlign ("Top",
// "Middle", "Bottom").
struct MarqueeIds {
    // The numbers follow neither the layout nor the name order: kLoopInfinite is 1085 and kLoop
    // 1086, while kWidth is 1066 and kHeight 1088. Look controls up by name and never by adding to
    // a neighbour's number. A new number must also differ from the bare ones in kMarqueeItems:
    // 1053, 1054, 1056, 1057 and 1059.
    static constexpr int kTemplate = 118, kBehavior = 1061, kDirection = 1063, kAmount = 1064, kDelay = 1065,
                         kLoop = 1086, kLoopInfinite = 1085, kWidth = 1066, kWidthPercent = 1087,
                         kHeight = 1088, kHeightPercent = 1089, kBgColor = 1067, kAlign = 1084,
                         kHSpace = 1090, kVSpace = 1091;
};

// Three radio groups share this table, and each begins at the row that has kGroup and a named
// number. The buttons after it have bare numbers and no flags, and they run on in neither
// direction: Behaviour is 1061, 1053, 1054, Direction is 1063, 1059, and Align is 1084, 1056,
// 1057. To find which button of a group is chosen, count rows from the first one instead of
// subtracting numbers. The flagless group boxes and labels between the groups take kStatic, while
// the next row with kGroup starts a new group.
inline constexpr DialogItem kMarqueeItems[] = {
    {ControlKind::GroupBox, kStatic, "Behaviour", 7, 7, 60, 50, 0},
    {ControlKind::RadioButton, MarqueeIds::kBehavior, "Scroll", 13, 18, 50, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1053, "Slide", 13, 30, 50, 10, 0},
    {ControlKind::RadioButton, 1054, "Alternate", 13, 42, 50, 10, 0},
    {ControlKind::GroupBox, kStatic, "Direction", 71, 7, 59, 50, 0},
    {ControlKind::RadioButton, MarqueeIds::kDirection, "Left", 77, 18, 48, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1059, "Right", 77, 30, 48, 10, 0},
    {ControlKind::Label, kStatic, "Amount:", 7, 65, 40, 8, 0},
    {ControlKind::Edit, MarqueeIds::kAmount, "", 50, 63, 36, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Delay:", 7, 81, 40, 8, 0},
    {ControlKind::Edit, MarqueeIds::kDelay, "", 50, 79, 36, 12, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Loop", 7, 95, 123, 29, 0},
    {ControlKind::Edit, MarqueeIds::kLoop, "", 14, 107, 36, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, MarqueeIds::kLoopInfinite, "Infinite", 58, 108, 60, 10, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Width:", 7, 132, 40, 8, 0},
    {ControlKind::Edit, MarqueeIds::kWidth, "", 50, 130, 36, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, MarqueeIds::kWidthPercent, "Percent", 92, 131, 38, 10, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Height:", 7, 148, 40, 8, 0},
    {ControlKind::Edit, MarqueeIds::kHeight, "", 50, 146, 36, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, MarqueeIds::kHeightPercent, "Percent", 92, 147, 38, 10, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Background Color:", 7, 164, 80, 8, 0},
    {ControlKind::Edit, MarqueeIds::kBgColor, "", 7, 174, 123, 12, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Align", 137, 59, 50, 50, 0},
    {ControlKind::RadioButton, MarqueeIds::kAlign, "Top", 143, 70, 40, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1056, "Middle", 143, 82, 40, 10, 0},
    {ControlKind::RadioButton, 1057, "Bottom", 143, 94, 40, 10, 0},
    {ControlKind::GroupBox, kStatic, "Margins", 137, 115, 50, 71, 0},
    {ControlKind::Label, kStatic, "Horizontal:", 143, 126, 40, 8, 0},
    {ControlKind::Edit, MarqueeIds::kHSpace, "", 143, 136, 38, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Vertical:", 143, 154, 40, 8, 0},
    {ControlKind::Edit, MarqueeIds::kVSpace, "", 143, 164, 38, 12, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 137, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 137, 24, 50, 14, kTabStop},
};

// Names the numbers that code needs to reach the sound dialog's controls. OK and Cancel are left
// out because they use the shared kIdOk and kIdCancel.
struct SoundIds {
    // kLoop and kLoopInfinite also exist in MarqueeIds with other values, 1086 and 1085, so the
    // struct name must match the dialog being handled.
    static constexpr int kTemplate = 123, kSrc = 1098, kLoop = 1099, kLoopInfinite = 1100;
};

// The controls form two lines, with each label two units lower than its edit, 9 against 7 and 26
// against 24, so that the text lines up with the taller box. The edit for the source ends at 40 +
// 150 = 190, which leaves 7 units before the buttons at 197.
inline constexpr DialogItem kSoundItems[] = {
    {ControlKind::Label, kStatic, "Source:", 7, 9, 30, 8, 0},
    {ControlKind::Edit, SoundIds::kSrc, "", 40, 7, 150, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Loop:", 7, 26, 30, 8, 0},
    {ControlKind::Edit, SoundIds::kLoop, "", 40, 24, 30, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, SoundIds::kLoopInfinite, "Loop Infinitely", 78, 25, 70, 10, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 197, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 197, 24, 50, 14, kTabStop},
};

// The group's templates, in the order FindDialogTemplate walks them.
inline constexpr DialogTemplate kMediaDialogTemplates[] = {
    {MarqueeIds::kTemplate, "Marquee", 194, 196, kMarqueeItems},
    {SoundIds::kTemplate, "Background Sound", 254, 52, kSoundItems},
};

}  // namespace orvane
