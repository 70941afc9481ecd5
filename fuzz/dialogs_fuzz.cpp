// Fuzz target: every attribute dialog's OK over arbitrary control texts and check states. A field is
// refused exactly when a number field's text is not a number or lies outside the field's range, or
// a text is longer than its limit, and then at the first such field in exchange order, with the
// message for that check; a refusal or a failed build stores nothing in m_strTag and OK changes no
// control. A dialog that closes holds the values typed: shown again, every control is as it was
// (numbers as their decimal value).
#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/AttributeDlg.h"
#include "editor/DialogCommands.h"
#include "framework/DataExchange.h"
#include "framework/DialogControls.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ReferenceNumber.h"
#include "resources/DialogTemplates.h"

using namespace orvane;

namespace {

// The fields that can be refused, by control number, in exchange order: numbers with their range
// (a number without one takes every value of its kind), and texts with their longest length.
enum class Check { Number, SignedNumber, Text };
struct CheckedField {
    int control;
    Check check;
    long min, max;  // for a text, max is the longest length
};
constexpr CheckedField Number(int control, long min = 0, long max = 65535) {
    return {control, Check::Number, min, max};
}
constexpr CheckedField SignedNumber(int control, long min, long max) {
    return {control, Check::SignedNumber, min, max};
}
constexpr CheckedField Text(int control, long longest) {
    return {control, Check::Text, 0, longest};
}

// The checked fields of one dialog, named by its template number.
struct DialogChecks {
    int templateId;
    std::vector<CheckedField> checked;
};

// Written from the dialogs' field tables, not from their exchange code, so that the two are held
// against each other.
const DialogChecks kChecks[] = {
    {106, {SignedNumber(1013, 1, 7)}},                      // Font Size
    {107, {SignedNumber(1020, 1, 7)}},                      // Base Font Size
    {109, {}},                                              // Base URL
    {110, {}},                                              // Meta
    {111, {Number(1075, 0, 1024), Number(1074, 0, 4096)}},  // Body
    {112, {}},                                              // URL Link
    {113, {}},                                              // Name
    {114,                                                   // Image
     {Number(1045, 0, 1024), Number(1044, 0, 1024), Number(1077, 0, 100), Number(1082, 0, 1024), Number(1078),
      Number(1083, 0, 1024)}},
    {118,  // Marquee
     {Number(1064, 0, 500), Number(1065, 0, 100), Number(1066, 0, 1024), Number(1088, 0, 4096),
      Number(1090, 0, 1024), Number(1091, 0, 4096), Number(1086)}},
    {119, {}},                                                           // Document Type
    {120, {}},                                                           // Area
    {121, {}},                                                           // Paragraph
    {122, {Number(1094, 0, 4096), Number(1095, 0, 1024)}},               // Horizontal Rule
    {123, {Number(1099)}},                                               // Background Sound
    {124, {}},                                                           // Form
    {125, {Number(1117), Number(1126), Number(1116), Number(1125)}},     // Input
    {127, {Number(1135, 0, 4096), Number(1129, 1, 500), Number(1134)}},  // Select
    {128, {}},                                                           // Option
    {129, {Text(1147, 1), Number(1145, 0, 1024)}},                       // Tab
    {130, {}},                                                           // Align
    {131, {Number(1150, 0, 1024)}},                                      // Clear
    {132, {}},                                                           // ID/Language/Class
    {133, {Number(1159)}},                                               // Ordered List
    {134, {}},                                                           // Unordered List
    {135, {}},                                                           // Dingbat
    {137, {Number(1222, 0, 4096), Text(1229, 1), Number(1226, 0, 4096), Number(1239, 0, 1024)}},  // Table
    {138, {Number(1231, 0, 100), Text(1237, 1), Number(1232, 0, 100)}},  // Table Element
    {139, {Number(1243), Number(1242)}},                                 // Figure
    {140, {}},                                                           // Message Digest
};

const DialogChecks* FindChecks(int templateId) {
    for (const DialogChecks& checks : kChecks)
        if (checks.templateId == templateId) return &checks;
    return nullptr;
}

// The template number that the input's first piece names, as decimal text; 0 when it names none.
int TemplateNamed(std::string_view piece) {
    int number = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
    return error == std::errc() && end == piece.data() + piece.size() ? number : 0;
}

// What OK must answer for a checked field's text: nothing when it is taken, else the message of the
// check that refuses it.
std::optional<std::string> RefusalOf(const CheckedField& field, const std::string& text) {
    if (field.check == Check::Text) {
        if (text.size() <= static_cast<std::size_t>(field.max)) return std::nullopt;
        return TooLongMessage(static_cast<std::size_t>(field.max));
    }
    switch (fuzz::ReadWithFromChars(text, field.min, field.max).error) {
        case NumberTextError::None:
            return std::nullopt;
        case NumberTextError::NotANumber:
            return NotANumberMessage(field.min, field.max);
        case NumberTextError::OutOfRange:
            return OutOfRangeMessage(field.min, field.max);
    }
    return std::nullopt;
}

// Everything a user can see of the controls: each edit's text and each button's check state.
std::map<int, std::string> StateOf(const DialogTemplate& tmpl, const DialogControls& controls) {
    std::map<int, std::string> state;
    for (const DialogItem& item : tmpl.items) {
        if (IsEditKind(item.kind)) state[item.id] = controls.GetText(item.id);
        if (IsCheckableKind(item.kind)) state[item.id] = std::to_string(controls.GetCheck(item.id));
    }
    return state;
}

// Fills every control from the pieces, in tab order: an edit takes a piece as its text, a check
// box is checked when its piece's first byte is odd, and the first button of a radio group takes a
// piece that picks one button of the group or none.
void Fill(const DialogTemplate& tmpl, const std::vector<std::string_view>& pieces, DialogControls& controls) {
    std::size_t next = 1;
    const auto piece = [&]() { return next < pieces.size() ? pieces[next++] : std::string_view(); };
    for (std::size_t i = 0; i < tmpl.items.size(); ++i) {
        const DialogItem& item = tmpl.items[i];
        if (IsEditKind(item.kind)) {
            controls.SetText(item.id, piece());
        } else if (item.kind == ControlKind::CheckBox) {
            const std::string_view p = piece();
            controls.SetCheck(item.id, !p.empty() && (p.front() & 1));
        } else if (item.kind == ControlKind::RadioButton) {
            const ItemRun run = GroupRunOf(tmpl, i);
            std::size_t first = run.first;
            while (tmpl.items[first].kind != ControlKind::RadioButton) ++first;
            if (first != i) continue;
            const std::string_view p = piece();
            const int buttons = static_cast<int>(RadioGroup(tmpl, item.id).size());
            const int index = p.empty() ? -1 : static_cast<std::uint8_t>(p.front()) % (buttons + 1) - 1;
            controls.SetRadio(item.id, index);
        }
    }
}

}  // namespace

// Input: pieces split at kPieceSeparator. The first names the dialog by its template number, as
// decimal text ("114" for Image), so that an input keeps its dialog whatever dialogs are added; the
// others are the controls' pieces. An input that names no dialog is skipped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::AsText(data, size);
    const std::vector<std::string_view> pieces = fuzz::SplitPieces(input, fuzz::kPieceSeparator);
    const DialogCommand* command = FindDialogByTemplate(TemplateNamed(pieces.front()));
    if (!command) return 0;
    // Every dialog of the table has its checked fields written down here.
    const DialogChecks* dialog = FindChecks(command->templateId);
    FUZZ_CHECK(dialog != nullptr);

    const std::unique_ptr<CAttributeDlg> dlg = command->make();
    FUZZ_CHECK(dlg->TemplateId() == command->templateId);
    const DialogTemplate* tmpl = FindDialogTemplate(dlg->TemplateId());
    FUZZ_CHECK(tmpl != nullptr);
    MemoryDialogControls controls(*tmpl);
    dlg->ShowFields(controls);
    Fill(*tmpl, pieces, controls);
    const std::map<int, std::string> typed = StateOf(*tmpl, controls);

    // The first checked field, in exchange order, whose text must be refused.
    const CheckedField* refused = nullptr;
    std::string message;
    for (const CheckedField& field : dialog->checked) {
        if (std::optional<std::string> refusal = RefusalOf(field, controls.GetText(field.control))) {
            refused = &field;
            message = std::move(*refusal);
            break;
        }
    }

    const std::string untouched = "\x02untouched\x02";
    dlg->m_strTag = untouched;
    const OkResult result = dlg->OnOK(controls);
    FUZZ_CHECK(StateOf(*tmpl, controls) == typed);
    if (refused) {
        FUZZ_CHECK(result.outcome == OkOutcome::Refused);
        FUZZ_CHECK(result.control == refused->control);
        FUZZ_CHECK(result.message == message);
        FUZZ_CHECK(dlg->m_strTag == untouched);
        return 0;
    }
    FUZZ_CHECK(result.outcome != OkOutcome::Refused);
    if (result.outcome == OkOutcome::Failed) {
        FUZZ_CHECK(!result.message.empty());
        FUZZ_CHECK(dlg->m_strTag == untouched);
        return 0;
    }

    // Pressing OK again builds the same text from scratch.
    const std::string built = dlg->m_strTag;
    dlg->m_strTag = untouched;
    FUZZ_CHECK(dlg->OnOK(controls).outcome == OkOutcome::Closed);
    FUZZ_CHECK(dlg->m_strTag == built);

    // The fields hold what was typed: shown in fresh controls, each control is as the user left
    // it, a number as its decimal value.
    std::map<int, std::string> expected = typed;
    for (const CheckedField& field : dialog->checked)
        if (field.check != Check::Text)
            expected[field.control] =
                std::to_string(fuzz::ReadWithFromChars(typed.at(field.control), field.min, field.max).value);
    MemoryDialogControls shown(*tmpl);
    dlg->ShowFields(shown);
    FUZZ_CHECK(StateOf(*tmpl, shown) == expected);
    return 0;
}
