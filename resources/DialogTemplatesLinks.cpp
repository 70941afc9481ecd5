// The dialog templates for links, anchors, maps and images.
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace orvane {

namespace {

using K = ControlKind;

// Both buttons line up with the edit: OK starts at its left edge, 7, and Cancel ends at 113 + 50 =
// 163, which is also 7 + 156. With the margin of 7 that gives the template width of 170, and 42 +
// 14 + 7 gives its height of 63.
constexpr DialogItem kLink[] = {
    {K::Label, kStatic, "Link:", 7, 7, 156, 8, 0},
    {K::Edit, LinkIds::kUrl, "", 7, 18, 156, 12, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 7, 42, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 113, 42, 50, 14, kTabStop},
};

// The table and the control number NameIds::kName share a name but not a scope, so the number has
// to be written with its struct. The buttons stand at 39, which makes the height 39 + 14 + 7 = 60.
constexpr DialogItem kName[] = {
    {K::Label, kStatic, "Name:", 7, 7, 152, 8, 0},
    {K::Edit, NameIds::kName, "", 7, 18, 152, 12, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 7, 39, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 109, 39, 50, 14, kTabStop},
};

// Two sets of radio buttons follow each other here, and only the kGroup flag parts them, not the
// frames drawn around them. "Pixels" opens the units and "None" opens the alignment; without the
// flag on "None" all nine buttons would act as one set, and choosing an alignment would clear the
// unit. The IsMap check box, with its own kGroup, ends the second set. The alignment rows go down
// the column at x 170 and then the one at 212, which is the order the arrow keys follow. In the
// margins caption "&&" shows as one ampersand, as a single one would mark an access key.
constexpr DialogItem kImage[] = {
    {K::Label, kStatic, "Image Source:", 7, 9, 60, 8, 0},
    {K::Edit, ImageIds::kSrc, "", 70, 7, 132, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Alternate Text:", 7, 24, 60, 8, 0},
    {K::Edit, ImageIds::kAlt, "", 70, 22, 132, 12, kGroup | kTabStop},

    {K::GroupBox, kStatic, "Dynamic Source (Microsoft IE)", 7, 41, 253, 49, 0},
    {K::Label, kStatic, "Source:", 14, 54, 30, 8, 0},
    {K::Edit, ImageIds::kDynSrc, "", 46, 52, 110, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Loop:", 14, 69, 30, 8, 0},
    {K::Edit, ImageIds::kLoop, "", 46, 67, 30, 12, kGroup | kTabStop},
    {K::CheckBox, ImageIds::kLoopInfinite, "Loop Infinitely", 84, 68, 72, 10, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Start When", 164, 49, 89, 37, 0},
    {K::CheckBox, ImageIds::kFileOpen, "Fileopen", 171, 60, 76, 10, kGroup | kTabStop},
    {K::CheckBox, ImageIds::kMouseOver, "Mouseover", 171, 72, 76, 10, kGroup | kTabStop},

    {K::GroupBox, kStatic, "Margins (Netscape && Microsoft IE)", 7, 93, 253, 27, 0},
    {K::Label, kStatic, "Horizontal:", 14, 106, 44, 8, 0},
    {K::Edit, ImageIds::kHSpace, "", 60, 104, 36, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Vertical:", 108, 106, 40, 8, 0},
    {K::Edit, ImageIds::kVSpace, "", 150, 104, 36, 12, kGroup | kTabStop},

    {K::GroupBox, kStatic, "Size", 7, 123, 150, 49, 0},
    {K::Label, kStatic, "Width:", 14, 136, 30, 8, 0},
    {K::Edit, ImageIds::kWidth, "", 46, 134, 30, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Height:", 14, 152, 30, 8, 0},
    {K::Edit, ImageIds::kHeight, "", 46, 150, 30, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Units:", 84, 135, 24, 8, 0},
    {K::RadioButton, ImageIds::kUnits, "Pixels", 110, 134, 42, 10, kGroup | kTabStop},
    {K::RadioButton, 1053, "En", 110, 146, 42, 10, 0},
    {K::RadioButton, 1054, "Percent", 110, 158, 42, 10, 0},

    {K::GroupBox, kStatic, "Align", 163, 123, 97, 49, 0},
    {K::RadioButton, ImageIds::kAlign, "None", 170, 134, 40, 10, kGroup | kTabStop},
    {K::RadioButton, 1056, "Left", 170, 146, 40, 10, 0},
    {K::RadioButton, 1057, "Right", 170, 158, 40, 10, 0},
    {K::RadioButton, 1058, "Top", 212, 134, 42, 10, 0},
    {K::RadioButton, 1059, "Middle", 212, 146, 42, 10, 0},
    {K::RadioButton, 1060, "Bottom", 212, 158, 42, 10, 0},

    {K::CheckBox, ImageIds::kIsMap, "IsMap", 7, 177, 40, 10, kGroup | kTabStop},
    {K::Label, kStatic, "UseMap:", 54, 178, 32, 8, 0},
    {K::Edit, ImageIds::kUseMap, "", 88, 176, 88, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Border:", 186, 178, 30, 8, 0},
    {K::Edit, ImageIds::kBorder, "", 218, 176, 42, 12, kGroup | kTabStop},

    {K::DefPushButton, kIdOk, "OK", 210, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 210, 24, 50, 14, kTabStop},
};

// The Shape buttons form one set from "Rectangle" to "Polygon", and the kGroup flag on the
// Coordinates edit closes it. A further shape must therefore be put before that edit. The edit
// reaches 60 + 163 = 223, level with the right edge of the buttons at 173 + 50, and 7 more gives
// the template width of 230.
constexpr DialogItem kArea[] = {
    {K::Label, kStatic, "HREF:", 7, 9, 50, 8, 0},
    {K::Edit, AreaIds::kHref, "", 60, 7, 105, 12, kGroup | kTabStop},
    {K::CheckBox, AreaIds::kNoHref, "No HREF", 60, 23, 60, 10, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Shape", 7, 37, 158, 26, 0},
    {K::RadioButton, AreaIds::kShape, "Rectangle", 14, 48, 50, 10, kGroup | kTabStop},
    {K::RadioButton, 1053, "Circle", 68, 48, 40, 10, 0},
    {K::RadioButton, 1054, "Polygon", 112, 48, 46, 10, 0},
    {K::Label, kStatic, "Coordinates:", 7, 70, 50, 8, 0},
    {K::Edit, AreaIds::kCoords, "", 60, 68, 163, 12, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 173, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 173, 24, 50, 14, kTabStop},
};

// OK and Cancel come first in the tab order here.
constexpr DialogItem kFigure[] = {
    {K::DefPushButton, kIdOk, "OK", 241, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 241, 24, 50, 14, kTabStop},
    {K::Label, kStatic, "Image source:", 7, 9, 54, 8, 0},
    {K::Edit, FigureIds::kSrc, "", 64, 7, 170, 12, kGroup | kTabStop},
    {K::CheckBox, FigureIds::kNoFlow, "Disable text flow around figure", 64, 23, 140, 10, kGroup | kTabStop},
    {K::Label, kStatic, "Width:", 7, 41, 54, 8, 0},
    {K::Edit, FigureIds::kWidth, "", 64, 39, 36, 12, kGroup | kTabStop},
    {K::Label, kStatic, "Height:", 112, 41, 30, 8, 0},
    {K::Edit, FigureIds::kHeight, "", 144, 39, 36, 12, kGroup | kTabStop},

    {K::GroupBox, kStatic, "Units", 7, 60, 74, 53, 0},
    {K::RadioButton, FigureIds::kUnits, "Pixels", 14, 71, 60, 10, kGroup | kTabStop},
    {K::RadioButton, 1053, "En", 14, 84, 60, 10, 0},
    {K::RadioButton, 1054, "Relative", 14, 97, 60, 10, 0},

    {K::GroupBox, kStatic, "Align", 87, 60, 204, 53, 0},
    {K::RadioButton, FigureIds::kAlign, "None", 94, 71, 48, 10, kGroup | kTabStop},
    {K::RadioButton, 1057, "Left", 94, 84, 48, 10, 0},
    {K::RadioButton, 1058, "Right", 94, 97, 48, 10, 0},
    {K::RadioButton, 1059, "Center", 146, 71, 52, 10, 0},
    {K::RadioButton, 1060, "Justify", 146, 84, 52, 10, 0},
    {K::RadioButton, 1106, "Left in window", 204, 71, 80, 10, 0},
    {K::RadioButton, 1107, "Right in window", 204, 84, 80, 10, 0},

    {K::Label, kStatic, "Imagemap URI:", 7, 126, 54, 8, 0},
    {K::Edit, FigureIds::kImageMap, "", 64, 124, 227, 12, kGroup | kTabStop},
};

// Five templates on three lines: number, caption, width, height and items. Width and height have
// to be changed by hand along with the items; the Figure dialog, for example, takes its 143 from
// the last edit, 124 + 12 + 7. A table left out of this list can't be reached from outside,
// because the item arrays are local to the file.
constexpr DialogTemplate kTemplates[] = {
    {LinkIds::kTemplate, "URL Link", 170, 63, kLink},    {NameIds::kTemplate, "Name", 166, 60, kName},
    {ImageIds::kTemplate, "Image", 267, 196, kImage},    {AreaIds::kTemplate, "Area", 230, 87, kArea},
    {FigureIds::kTemplate, "Figure", 298, 143, kFigure},
};

}  // namespace

// Only this function is visible outside the file; the tables behind it are read-only and need no
// set-up call before use.
std::span<const DialogTemplate> LinksDialogTemplates() {
    // No rows are copied: the caller gets a pointer to the first template and the count of 5, both
    // taken from the array.
    return kTemplates;
}

}  // namespace orvane
