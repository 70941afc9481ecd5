// The dialogs of the document head and body: each one's control numbers beside its template.
#pragma once

#include "framework/DialogTemplate.h"

namespace orvane {

// An Ids struct holds only compile-time numbers and is never needed as an object. It stands before
// its item table because the table uses those numbers in its initializers.
struct BaseUrlIds {
    // kTemplate numbers the dialog itself, while kUrl numbers a control inside it.
    static constexpr int kTemplate = 109, kUrl = 1021;
};

// Being inline, the table is one shared object however many source files include this header. The
// caption uses kStatic, since nothing here needs to address it by number.
inline constexpr DialogItem kBaseUrlItems[] = {
    {ControlKind::Label, kStatic, "Base URL:", 7, 7, 172, 8, 0},
    {ControlKind::Edit, BaseUrlIds::kUrl, "", 7, 18, 172, 12, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 7, 42, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 129, 42, 50, 14, kTabStop},
};

// The three numbers belong to the edits, not to the labels in front of them.
struct MetaIds {
    // The numbers run in tab order here, but that order comes from the rows of kMetaItems, not
    // from the values.
    static constexpr int kTemplate = 110, kHttpEquiv = 1022, kName = 1023, kContent = 1024;
};

// Three labels share kStatic, so that number can't pick out one of them. A caption to be changed
// at run time needs its own number, as the label of the Go to Line dialog has.
inline constexpr DialogItem kMetaItems[] = {
    {ControlKind::Label, kStatic, "Http Equivalent:", 7, 9, 60, 8, kRight},
    {ControlKind::Edit, MetaIds::kHttpEquiv, "", 70, 7, 112, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Name:", 7, 26, 60, 8, kRight},
    {ControlKind::Edit, MetaIds::kName, "", 70, 24, 112, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Content:", 7, 43, 60, 8, 0},
    {ControlKind::Edit, MetaIds::kContent, "", 70, 41, 169, 12, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 189, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 189, 24, 50, 14, kTabStop},
};

// Numbers for one check box and eight edits; the group boxes and captions have none of their own.
struct BodyIds {
    // The values don't follow the layout: kFixed is 1032 but comes second in the tab order, ahead
    // of kTopMargin at 1074 and kBgColor at 1026. Use the names, not a range of numbers.
    static constexpr int kTemplate = 111, kBackground = 1025, kFixed = 1032, kTopMargin = 1074,
                         kLeftMargin = 1075, kBgColor = 1026, kText = 1028, kLink = 1029, kVLink = 1030,
                         kALink = 1031;
};

// A label is 8 high and its edit 12, so the label starts (12 - 8) / 2 = 2 lower to be centred on
// it: "Top:" is at 71, its edit at 69. Keep that offset when moving a row.
inline constexpr DialogItem kBodyItems[] = {
    {ControlKind::GroupBox, kStatic, "Background Image URL", 7, 7, 175, 44, 0},
    {ControlKind::Edit, BodyIds::kBackground, "", 14, 18, 161, 12, kGroup | kTabStop},
    {ControlKind::CheckBox, BodyIds::kFixed, "Fixed (Microsoft IE watermark)", 14, 35, 161, 10,
     kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Margins (Microsoft IE) in Pixels", 7, 57, 175, 30, 0},
    {ControlKind::Label, kStatic, "Top:", 14, 71, 20, 8, 0},
    {ControlKind::Edit, BodyIds::kTopMargin, "", 36, 69, 40, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Left:", 98, 71, 20, 8, 0},
    {ControlKind::Edit, BodyIds::kLeftMargin, "", 120, 69, 40, 12, kGroup | kTabStop},
    {ControlKind::GroupBox, kStatic, "Colours", 7, 93, 232, 64, 0},
    {ControlKind::Label, kStatic, "Background:", 14, 107, 48, 8, 0},
    {ControlKind::Edit, BodyIds::kBgColor, "", 64, 105, 52, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Text:", 126, 107, 50, 8, 0},
    {ControlKind::Edit, BodyIds::kText, "", 178, 105, 54, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Link:", 14, 124, 48, 8, 0},
    {ControlKind::Edit, BodyIds::kLink, "", 64, 122, 52, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Visited Link:", 126, 124, 50, 8, 0},
    {ControlKind::Edit, BodyIds::kVLink, "", 178, 122, 54, 12, kGroup | kTabStop},
    {ControlKind::Label, kStatic, "Active Link:", 14, 141, 48, 8, 0},
    {ControlKind::Edit, BodyIds::kALink, "", 64, 139, 52, 12, kGroup | kTabStop},
    {ControlKind::DefPushButton, kIdOk, "OK", 189, 7, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 189, 24, 50, 14, kTabStop},
};

// Radio group: kType ("HTML 3.0", "HTML 2.0", "Netscape", "Microsoft Internet Explorer").
struct DocTypeIds {
    // kType is the number of the first button and stands for the group. The others are 1053, 1054
    // and 1056, so a button's number can't be had by adding its index: 1068 + 1 = 1069 is no
    // control of this dialog.
    static constexpr int kTemplate = 119, kType = 1068;
};

// Only the first two type buttons are tab stops; the others are reached with the arrow keys.
inline constexpr DialogItem kDocTypeItems[] = {
    {ControlKind::GroupBox, kStatic, "Type", 3, 4, 108, 61, 0},
    {ControlKind::RadioButton, DocTypeIds::kType, "HTML 3.0", 6, 15, 104, 10, kGroup | kTabStop},
    {ControlKind::RadioButton, 1053, "HTML 2.0", 6, 27, 104, 10, kTabStop},
    {ControlKind::RadioButton, 1054, "Netscape", 6, 39, 104, 10, 0},
    {ControlKind::RadioButton, 1056, "Microsoft Internet Explorer", 6, 51, 104, 10, 0},
    {ControlKind::DefPushButton, kIdOk, "OK", 3, 69, 50, 14, kGroup | kTabStop},
    {ControlKind::PushButton, kIdCancel, "Cancel", 61, 69, 50, 14, kTabStop},
};

// The group's templates, in the order FindDialogTemplate walks them.
inline constexpr DialogTemplate kHeadDialogTemplates[] = {
    {BaseUrlIds::kTemplate, "Base URL", 186, 63, kBaseUrlItems},
    {MetaIds::kTemplate, "Meta", 246, 60, kMetaItems},
    {BodyIds::kTemplate, "Body", 246, 175, kBodyItems},
    {DocTypeIds::kTemplate, "Document Type", 114, 87, kDocTypeItems},
};

}  // namespace orvane
