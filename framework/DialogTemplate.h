// A dialog template as data: caption, size, font size, frame and the controls in tab order, positions
// in dialog units.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orvane {

enum class ControlKind : std::uint8_t {
    GroupBox,       // a framed box with a title; draws only, never takes the focus
    Label,          // static text, left-aligned (Right/Center flags change that)
    Line,           // an etched horizontal or vertical line
    Edit,           // single-line edit
    MultiLineEdit,  // multi-line edit: Enter still presses the default button, Ctrl+Enter breaks the line
    CheckBox,       // automatic check box
    RadioButton,    // automatic radio button
    DefPushButton,  // the default button (OK)
    PushButton,     // any other button (Cancel)
    Icon,           // an icon at the item's top left, 32 by 32; the text names the icon's image
    BlackFrame,     // a black rectangle filling the item's rectangle (a rule one unit thick)
};

// Style flags of one control.
enum ControlFlag : std::uint8_t {
    kGroup = 1,    // starts a new group: radio groups and arrow-key movement end before it
    kTabStop = 2,  // reached with Tab
    kRight = 4,    // label text aligned right
    kCenter = 8,   // label text centred
};

// One control. Static controls (labels, group boxes, lines, icons, black frames) carry control number
// kStatic.
struct DialogItem {
    ControlKind kind;
    int id;
    const char* text;
    short x, y, cx, cy;  // dialog units, relative to the dialog's client area
    std::uint8_t flags;
};

inline constexpr int kStatic = -1;
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// The font size of a template laid out in the program's own dialog font; a template of another size
// is shown in that font scaled to its size, and its dialog units follow.
inline constexpr short kDialogPointSize = 8;

// The window frame of a dialog.
enum class DialogFrame : std::uint8_t {
    Caption,  // a caption with the system menu and the close box
    Modal,    // a modal frame with no caption, so no close box: the dialog's buttons and keys close it
};

// A whole dialog: its number, caption, client size in dialog units and its controls in tab order;
// the font size it is laid out for and its frame.
struct DialogTemplate {
    int id;
    const char* caption;
    short cx, cy;
    std::span<const DialogItem> items;
    short pointSize = kDialogPointSize;
    DialogFrame frame = DialogFrame::Caption;
};

// Edits take texts; check boxes and radio buttons take check states.
inline bool IsEditKind(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::MultiLineEdit;
}
inline bool IsCheckableKind(ControlKind kind) {
    return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

// The run of items [first, end) that item `index` belongs to: from the nearest group start at or
// before it up to the next group start. A click on a radio button unchecks the others of its run.
struct ItemRun {
    std::size_t first, end;
};
ItemRun GroupRunOf(const DialogTemplate& tmpl, std::size_t index);

// The radio group that starts at control `firstId`: that button and the radio buttons after it in
// tab order, up to the next control that starts a group; other controls in that run are skipped.
// Empty when `firstId` is not a radio button of the template.
std::vector<const DialogItem*> RadioGroup(const DialogTemplate& tmpl, int firstId);

// The control with number `id`, or nullptr. Control numbers are resolved within one template only.
const DialogItem* FindItem(const DialogTemplate& tmpl, int id);

// Lookups for the controls of an open dialog, in memory or on screen. A control number the template
// does not have, or a control whose kind does not fit the call, is a dialog whose exchange and
// template disagree: a programming error, thrown as std::logic_error naming the control and dialog.
//
// The index in tmpl.items of control `id`; when kindFits is given, its kind must fit it, and `what`
// names the kinds that do ("an edit").
std::size_t RequireItem(const DialogTemplate& tmpl, int id, bool (*kindFits)(ControlKind) = nullptr,
                        const char* what = "");
// The indexes in tmpl.items of the radio group that starts at control `firstId` (see RadioGroup).
std::vector<std::size_t> RequireRadioGroup(const DialogTemplate& tmpl, int firstId);

}  // namespace orvane
