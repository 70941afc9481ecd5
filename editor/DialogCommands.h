// The attribute dialog commands as data: one row per command, which the view runs and the tests,
// the dialog renderer and the fuzzer walk.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "editor/Snippets.h"
#include "framework/CommandTarget.h"

class CAttributeDlg;
class CQuenView;

namespace orvane {

namespace detail {

template <class Member>
struct MemberOf;
template <class Class, class Field>
struct MemberOf<Field Class::*> {
    using ClassType = Class;
    using FieldType = Field;
};

}  // namespace detail

// A field the command sets before the dialog opens: a number or a radio index.
struct DialogPreset {
    void (*set)(CAttributeDlg& dlg, int value);
    int value;
};

// A string field tied to one of the view's remembered strings: offered in the field before the
// dialog opens (unless the command only stores it), and stored back from it after OK.
struct RememberedField {
    std::string CQuenView::*view;
    std::string& (*field)(CAttributeDlg& dlg);
    bool offered;
};

// What a command inserts after OK when that is more than the dialog's text through its primitive.
using InsertHook = void (*)(CQuenView& view, Primitive primitive, const CAttributeDlg& dlg);

// One dialog command. Its dialog is made bare, then given the presets in order and the remembered
// strings it is offered; after OK the text goes in through the primitive (or the hook), and the
// remembered strings are stored. The rows belong to the table and live as long as the program;
// make() and Open() give their dialog to the caller.
struct DialogCommand {
    CommandId command;
    int templateId;
    std::unique_ptr<CAttributeDlg> (*make)();  // the dialog with its constructor's values
    Primitive primitive;
    std::vector<DialogPreset> presets;
    std::vector<RememberedField> remembered;
    InsertHook insert = nullptr;

    // The dialog as the command opens it in a new document window, whose remembered strings are
    // all empty: made, then preset.
    std::unique_ptr<CAttributeDlg> Open() const;
};

// Every dialog command, in menu order.
std::span<const DialogCommand> DialogCommandTable();

// The row of a command, or nullptr when the command runs no attribute dialog.
const DialogCommand* FindDialogCommand(CommandId command);

// The first row that opens template `templateId`, for the dialog's factory; nullptr when none does.
const DialogCommand* FindDialogByTemplate(int templateId);

// Builders of the rows' parts, checked against the dialog class by the member's own type.
template <auto Field>
DialogPreset Preset(int value) {
    using M = detail::MemberOf<decltype(Field)>;
    return {[](CAttributeDlg& dlg, int v) {
                static_cast<typename M::ClassType&>(dlg).*Field = static_cast<typename M::FieldType>(v);
            },
            value};
}

template <auto Field>
std::string& FieldOf(CAttributeDlg& dlg) {
    using M = detail::MemberOf<decltype(Field)>;
    return static_cast<typename M::ClassType&>(dlg).*Field;
}

// Offered before the dialog opens and stored after OK.
template <auto Field>
RememberedField Remembers(std::string CQuenView::*view) {
    return {view, &FieldOf<Field>, true};
}

// Stored after OK only: the dialog opens with the field's own value.
template <auto Field>
RememberedField Stores(std::string CQuenView::*view) {
    return {view, &FieldOf<Field>, false};
}

}  // namespace orvane
