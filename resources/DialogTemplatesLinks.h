// The dialogs of links, anchors, maps and images: each one's control numbers beside its template.
#pragma once

#include "framework/DialogTemplate.h"

namespace orvane {

// The number structs and item tables alternate in this header, and the list at its end joins them
// into templates. A new dialog needs all three: a struct, a table that uses its numbers, and a row
// in kLinksDialogTemplates.
struct LinkIds {
    // Code that reads or fills the edit needs kUrl, which must differ from the other control
    // numbers within this dialog.
    static constexpr int kTemplate = 112, kUrl = 1033;
};

// The caption comes just before the edit, and the edit is the first tab stop, so the focus starts
// there, ready for typing.
inline constexpr DialogItem kLinkItems[] = {
    {ControlKind::Label, kStatic, "Link:", 7, 7, 156, 8, 0},
    {ControlKind::Edit, LinkIds::kUrl, "", 7, 18, 156, 12, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 7, 42, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 113, 42, 50, 14, kTabStop},
};

// This dialog has the same four controls as the link dialog, but its own template and edit numbers
// keep the two apart.
struct NameIds {
    // NameIds::kName is 1034, whereas MetaIds::kName is 1023; the struct in front tells which
    // dialog is meant.
    static constexpr int kTemplate = 113, kName = 1034;
};

// Cancel carries kTabStop without kGroup, so it belongs to the group that OK opens, and the arrow
// keys move between the two.
inline constexpr DialogItem kNameItems[] = {
    {ControlKind::Label, kStatic, "Name:", 7, 7, 152, 8, 0},
    {ControlKind::Edit, NameIds::kName, "", 7, 18, 152, 12, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 7, 39, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 109, 39, 50, 14, kTabStop},
};

// Radio groups: kUnits ("Pixels", "En", "Percent"), kAlign ("None", "Left", "Right", "Top", "Middle",
// "Bottom").
struct ImageIds {
    // In this dialog the radio numbers do run on: units are 1052 to 1054 and alignments 1055 to
    // 1060. The two runs touch, so an index too large by one lands in the other group: 1052 + 2 is
    // "Percent", but 1052 + 3 is "None" of the alignment. kFileOpen (1081) comes before kMouseOver
    // (1080) in the tab order, so the values don't give the order of the controls.
    static constexpr int kTemplate = 114, kSrc = 1035, kAlt = 1046, kDynSrc = 1076, kLoop = 1078,
                         kLoopInfinite = 1079, kFileOpen = 1081, kMouseOver = 1080, kHSpace = 1082,
                         kVSpace = 1083, kWidth = 1044, kHeight = 1045, kUnits = 1052, kAlign = 1055,
                         kIsMap = 1042, kUseMap = 1043, kBorder = 1077;
};

// OK and Cancel are drawn at the top right, yet as the last rows they are reached only after
// Border. The "Start When" box lies within the dynamic source box: it ends at 164 + 89 = 253 and
// 49 + 37 = 86, inside 260 and 90. Both check boxes in it can be ticked together, unlike the radio
// buttons further down. The frames of Size and Align share one band, 7 to 157 and 163 to 260, so
// widening one means narrowing the other.
inline constexpr DialogItem kImageItems[] = {
    {ControlKind::Label, kStatic, "Image Source:", 7, 9, 60, 8, 0},
    {ControlKind::Edit, ImageIds::kSrc, "", 70, 7, 132, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Alternate Text:", 7, 24, 60, 8, 0},
    {ControlKind::Edit, ImageIds::kAlt, "", 70, 22, 132, 12, kGroup | kTabStop},

    {ControlKind::GroupBox, kStatic, "Dynamic Source (Microsoft IE)", 7, 41, 253, 49, 0},
    {ControlKind::Label, kStatic, "Source:", 14, 54, 30, 8, 0},
    {ControlKind::Edit, ImageIds::kDynSrc, "", 46, 52, 110, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Loop:", 14, 69, 30, 8, 0},
    {ControlKind::Edit, ImageIds::kLoop, "", 46, 67, 30, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, ImageIds::kLoopInfinite, "Loop Infinitely", 84, 68, 72, 10, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Start When", 164, 49, 89, 37, 0},
    {ControlKind::CheckBox, ImageIds::kFileOpen, "Fileopen", 171, 60, 76, 10, kGroup | kTabStop},
    {ControlKind::CheckBox, ImageIds::kMouseOver, "Mouseover", 171, 72, 76, 10, kGroup | kTabStop},

    {ControlKind::GroupBox, kStatic, "Margins (Netscape && Microsoft IE)", 7, 93, 253, 27, 0},
    {ControlKind::Label, kStatic, "Horizontal:", 14, 106, 44, 8, 0},
    {ControlKind::Edit, ImageIds::kHSpace, "", 60, 104, 36, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Vertical:", 108, 106, 40, 8, 0},
    {ControlKind::Edit, ImageIds::kVSpace, "", 150, 104, 36, 12, kGroup | kTabStop},

    {ControlKind::GroupBox, kStatic, "Size", 7, 123, 150, 49, 0},
    {ControlKind::Label, kStatic, "Width:", 14, 136, 30, 8, 0},
    {ControlKind::Edit, ImageIds::kWidth, "", 46, 134, 30, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Height:", 14, 152, 30, 8, 0},
    {ControlKind::Edit, ImageIds::kHeight, "", 46, 150, 30, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Units:", 84, 135, 24, 8, 0},
    {ControlKind::RadioButton, ImageIds::kUnits, "Pixels", 110, 134, 42, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1053, "En", 110, 146, 42, 10, 0},
    {ControlKind::RadioButton, 1054, "Percent", 110, 158, 42, 10, 0},

    {ControlKind::GroupBox, kStatic, "Align", 163, 123, 97, 49, 0},
    {ControlKind::RadioButton, ImageIds::kAlign, "None", 170, 134, 40, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1056, "Left", 170, 146, 40, 10, 0},
    {ControlKind::RadioButton, 1057, "Right", 170, 158, 40, 10, 0},
    {ControlKind::RadioButton, 1058, "Top", 212, 134, 42, 10, 0},
    {ControlKind::RadioButton, 1059, "Middle", 212, 146, 42, 10, 0},
    {ControlKind::RadioButton, 1060, "Bottom", 212, 158, 42, 10, 0},

    {ControlKind::CheckBox, ImageIds::kIsMap, "IsMap", 7, 177, 40, 10, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "UseMap:", 54, 178, 32, 8, 0},
    {ControlKind::Edit, ImageIds::kUseMap, "", 88, 176, 88, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Border:", 186, 178, 30, 8, 0},
    {ControlKind::Edit, ImageIds::kBorder, "", 218, 176, 42, 12, kGroup | kTabStop},

    {ControlKind::DefPushButton, kIdOk, "OK", 210, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 210, 24, 50, 14, kTabStop},
};

// Radio group: kShape ("Rectangle", "Circle", "Polygon").
struct AreaIds {
    // kShape is "Rectangle" only; "Circle" and "Polygon" are 1053 and 1054 in the table. Adding an
    // index to kShape goes wrong, since 1069 + 1 = 1070 is kCoords, the Coordinates edit.
    static constexpr int kTemplate = 120, kHref = 1071, kNoHref = 1072, kShape = 1069, kCoords = 1070;
};

// The numbers 1053 and 1054 also occur in other dialogs with other meanings, "En" and "Percent" in
// the image dialog for instance. That works because a control number has to be unique only within
// its own dialog.
inline constexpr DialogItem kAreaItems[] = {
    {ControlKind::Label, kStatic, "HREF:", 7, 9, 50, 8, 0},
    {ControlKind::Edit, AreaIds::kHref, "", 60, 7, 105, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, AreaIds::kNoHref, "No HREF", 60, 23, 60, 10, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Shape", 7, 37, 158, 26, 0},
    {ControlKind::RadioButton, AreaIds::kShape, "Rectangle", 14, 48, 50, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1053, "Circle", 68, 48, 40, 10, 0},
    {ControlKind::RadioButton, 1054, "Polygon", 112, 48, 46, 10, 0},
    {ControlKind::Label, kStatic, "Coordinates:", 7, 70, 50, 8, 0},
    {ControlKind::Edit, AreaIds::kCoords, "", 60, 68, 163, 12, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 173, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 173, 24, 50, 14, kTabStop},
};

// Radio groups: kUnits ("Pixels", "En", "Relative"), kAlign ("None", "Left", "Right", "Center", "Justify",
// "Left in window", "Right in window").
struct FigureIds {
    // kUnits and kAlign are the first buttons of their groups, and the later buttons have numbers
    // elsewhere: 1053 and 1054 for units, 1057 to 1060, 1106 and 1107 for alignment. Counting up
    // from either fails, as 1244 + 1 is kAlign and 1245 + 1 is kImageMap. Nor do the alignment
    // numbers carry over from the image dialog: 1057 is "Left" here but "Right" there, and 1060 is
    // "Justify" here but "Bottom" there.
    static constexpr int kTemplate = 139, kSrc = 1240, kNoFlow = 1241, kWidth = 1242, kHeight = 1243,
                         kUnits = 1244, kAlign = 1245, kImageMap = 1246;
};

// OK and Cancel come first in the tab order here.
inline constexpr DialogItem kFigureItems[] = {
    {ControlKind::DefPushButton, kIdOk, "OK", 241, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 241, 24, 50, 14, kTabStop},
    {ControlKind::Label, kStatic, "Image source:", 7, 9, 54, 8, 0},
    {ControlKind::Edit, FigureIds::kSrc, "", 64, 7, 170, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, FigureIds::kNoFlow, "Disable text flow around figure", 64, 23, 140, 10,
     kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Width:", 7, 41, 54, 8, 0},
    {ControlKind::Edit, FigureIds::kWidth, "", 64, 39, 36, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Height:", 112, 41, 30, 8, 0},
    {ControlKind::Edit, FigureIds::kHeight, "", 144, 39, 36, 12, kGroup | kTabStop},

    {ControlKind::GroupBox, kStatic, "Units", 7, 60, 74, 53, 0},
    {ControlKind::RadioButton, FigureIds::kUnits, "Pixels", 14, 71, 60, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1053, "En", 14, 84, 60, 10, 0},
    {ControlKind::RadioButton, 1054, "Relative", 14, 97, 60, 10, 0},

    {ControlKind::GroupBox, kStatic, "Align", 87, 60, 204, 53, 0},
    {ControlKind::RadioButton, FigureIds::kAlign, "None", 94, 71, 48, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1057, "Left", 94, 84, 48, 10, 0},
    {ControlKind::RadioButton, 1058, "Right", 94, 97, 48, 10, 0},
    {ControlKind::RadioButton, 1059, "Center", 146, 71, 52, 10, 0},
    {ControlKind::RadioButton, 1060, "Justify", 146, 84, 52, 10, 0},
    {ControlKind::RadioButton, 1106, "Left in window", 204, 71, 80, 10, 0},
    {ControlKind::RadioButton, 1107, "Right in window", 204, 84, 80, 10, 0},

    {ControlKind::Label, kStatic, "Imagemap URI:", 7, 126, 54, 8, 0},
    {ControlKind::Edit, FigureIds::kImageMap, "", 64, 124, 227, 12, kGroup | kTabStop},
};

// The group's templates, in the order FindDialogTemplate walks them.
inline constexpr DialogTemplate kLinksDialogTemplates[] = {
    {LinkIds::kTemplate, "URL Link", 170, 63, kLinkItems},
    {NameIds::kTemplate, "Name", 166, 60, kNameItems},
    {ImageIds::kTemplate, "Image", 267, 196, kImageItems},
    {AreaIds::kTemplate, "Area", 230, 87, kAreaItems},
    {FigureIds::kTemplate, "Figure", 298, 143, kFigureItems},
};

}  // namespace orvane
