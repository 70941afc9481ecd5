// The attribute dialog framework: fields, their exchange with controls, the OK sequence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "framework/DataExchange.h"

class DialogControls;

// What a dialog's check-and-build step yields: the text to insert, or the one failure message.
struct BuildFailure {
    std::string message;
};
using BuildResult = std::variant<std::string, BuildFailure>;

// The entry for radio index `index` of a table of attribute texts, or nothing when no button of the
// group is chosen (-1) or the index lies past the table.
template <std::size_t N>
const char* ByIndex(const char* const (&table)[N], int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : "";
}

// Refused: a field was refused while reading (the framework's validation message).
// Failed: the check-and-build step failed (the dialog's own message).
enum class OkOutcome { Closed, Refused, Failed };
struct OkResult {
    OkOutcome outcome;
    std::string message;
    int control = 0;  // the refused control's number, for Refused
};

// One attribute dialog: a record of fields bound to the controls of template TemplateId(), and the
// step that builds the text to insert from them. The object lives for one run of its command, on the
// command handler's frame; it knows no widgets, a DialogRunner shows it.
class CAttributeDlg {
public:
    std::string m_strTag;  // after OK: the whole text the command inserts

    virtual ~CAttributeDlg() = default;
    virtual int TemplateId() const = 0;
    // Moves each field to or from its control, in the dialog's exchange order, with its checks.
    virtual void DoDataExchange(DataExchange& dx) = 0;
    // Fields in; the failure of the first check that fails, or the text to insert.
    virtual BuildResult CheckAndBuild() const = 0;

    // Shows every field in its control.
    void ShowFields(DialogControls& controls);
    // Reads the fields with their checks, then checks and builds. On Closed m_strTag holds the text;
    // otherwise m_strTag is untouched and the dialog is to stay open as the user left it.
    OkResult OnOK(DialogControls& controls);
};
