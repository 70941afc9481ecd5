// The edit view: insertion primitives, the fixed-snippet and dialog commands, the standard edit commands.
#include "editor/QuenView.h"

#include <memory>
#include <optional>
#include <string>

#include "dialogs/AttributeDlg.h"
#include "dialogs/DialogRunner.h"
#include "editor/DialogCommands.h"
#include "editor/LineEndings.h"
#include "editor/QuenDoc.h"
#include "editor/SelectionWrap.h"
#include "editor/Snippets.h"
#include "editor/TextModel.h"
#include "editor/ViewPrinting.h"
#include "framework/Settings.h"
#include "resources/CommandIds.h"
#include "resources/SettingsTable.h"

using namespace orvane;

int CQuenView::m_bAutoInsertTags = 0;

CQuenView::CQuenView(TextModel& text, DialogRunner& dialogs) : m_text(text), m_dialogs(dialogs) {}

// Every inserted text has its line breaks as the document writes them: the caret is placed in the
// text as inserted.
void CQuenView::InsertText(std::string_view text) {
    m_text.ReplaceSelection(WithLineEndings(text, m_text.LineEndingKind()));
}

// The caret goes right after the first `mark` of the text, or to the start of the text when it has none.
void CQuenView::InsertAndPlaceCaret(std::string_view original, char mark) {
    const std::string text = WithLineEndings(original, m_text.LineEndingKind());
    const std::size_t start = m_text.GetSelection().start;
    const std::size_t index = text.find(mark);
    m_text.ReplaceSelection(text);
    const std::size_t caret = index == std::string_view::npos ? start : start + index + 1;
    m_text.SetSelection(caret, caret, true);
}

void CQuenView::InsertTag(std::string_view text) {
    InsertAndPlaceCaret(text, '>');
}

void CQuenView::InsertBlock(std::string_view text) {
    InsertAndPlaceCaret(text, '\n');
}

namespace {

std::string HeadingText(int level) {
    const std::string number = std::to_string(level);
    return "<H" + number + "></H" + number + ">";
}

}  // namespace

void CQuenView::InsertHeading(int level) {
    InsertTag(HeadingText(level));
}

void CQuenView::InsertComment() {
    const std::size_t start = m_text.GetSelection().start;
    m_text.ReplaceSelection("<!-   ->");
    m_text.SetSelection(start + 4, start + 4, false);
}

std::span<const CommandMapEntry<CQuenView>> CQuenView::CommandMap() {
    static constexpr CommandMapEntry<CQuenView> kMap[] = {
        {ID_FILE_SAVE, nullptr, &CQuenView::OnUpdateFileSave},
        {ID_EDIT_UNDO, &CQuenView::OnEditUndo, &CQuenView::OnUpdateEditUndo},
        {ID_EDIT_REDO, &CQuenView::OnEditRedo, &CQuenView::OnUpdateEditRedo},
        {ID_EDIT_CUT, &CQuenView::OnEditCut, &CQuenView::OnUpdateNeedSel},
        {ID_EDIT_COPY, &CQuenView::OnEditCopy, &CQuenView::OnUpdateNeedSel},
        {ID_EDIT_PASTE, &CQuenView::OnEditPaste, &CQuenView::OnUpdateEditPaste},
        {ID_FILE_PRINT, &CQuenView::OnFilePrint, nullptr},
        {ID_FILE_PRINT_PREVIEW, &CQuenView::OnFilePrintPreview, nullptr},
        {ID_INSERT_STANDARD_TAGS, &CQuenView::OnInsertStandardTags, nullptr},
        {ID_AUTO_INSERT_TAGS, &CQuenView::OnAutoInsertTags, &CQuenView::OnUpdateAutoInsertTags},
        {ID_HTML5_SKELETON, &CQuenView::OnInsertHtml5Skeleton, nullptr},
        {ID_EDIT_MATCHING_TAG, &CQuenView::OnEditMatchingTag, nullptr},
        {ID_EDIT_SELECT_ELEMENT, &CQuenView::OnEditSelectElement, nullptr},
        {ID_EDIT_CLOSE_TAG, &CQuenView::OnEditCloseTag, nullptr},
    };
    return kMap;
}

bool CQuenView::QueryCommand(CommandId id, CommandState& state) const {
    if (FindSnippet(id) || FindDialogCommand(id)) return true;
    return QueryCommandMap(CommandMap(), *this, id, state);
}

bool CQuenView::ExecuteCommand(CommandId id) {
    if (const Snippet* snippet = FindSnippet(id)) {
        Insert(snippet->primitive, snippet->text, snippet->level);
        return true;
    }
    if (RunDialogCommand(id)) return true;
    return ExecuteCommandMap(CommandMap(), *this, id);
}

void CQuenView::Insert(Primitive primitive, std::string_view text, int level) {
    if (primitive == Primitive::Heading ? WrapSelection(HeadingText(level)) : WrapSelection(text)) return;
    switch (primitive) {
        case Primitive::Text:
            InsertText(text);
            break;
        case Primitive::Tag:
            InsertTag(text);
            break;
        case Primitive::Block:
            InsertBlock(text);
            break;
        case Primitive::Heading:
            InsertHeading(level);
            break;
        case Primitive::Comment:
            InsertComment();
            break;
    }
}

// The tags go in on either side of the selected bytes, which stay where they are, as they were:
// wrapping all of a large document copies none of it, in the text or in its undo history. One undo
// takes both tags back.
bool CQuenView::WrapSelection(std::string_view original) {
    if (!SettingIsOn(m_settings, settings::kWrapSelection)) return false;
    const Selection sel = m_text.GetSelection();
    if (sel.start == sel.end) return false;
    const std::string text = WithLineEndings(original, m_text.LineEndingKind());
    const std::optional<std::size_t> point = WrapPoint(text);
    if (!point) return false;
    m_text.BeginUndoGroup();
    m_text.ReplaceRange(sel.end, sel.end, std::string_view(text).substr(*point));
    m_text.ReplaceRange(sel.start, sel.start, std::string_view(text).substr(0, *point));
    m_text.EndUndoGroup();
    const std::size_t from = sel.start + *point;
    m_text.SetSelection(from, from + (sel.end - sel.start), false);
    return true;
}

// The dialog lives for this one run. The view's remembered strings change only after OK, once the
// text is in.
bool CQuenView::RunDialogCommand(CommandId id) {
    const DialogCommand* row = FindDialogCommand(id);
    if (!row) return false;
    const std::unique_ptr<CAttributeDlg> dlg = row->Open();
    for (const RememberedField& remembered : row->remembered)
        if (remembered.offered) remembered.field(*dlg) = this->*remembered.view;
    if (!m_dialogs.RunModal(*dlg)) return true;
    if (row->insert)
        row->insert(*this, row->primitive, *dlg);
    else
        Insert(row->primitive, dlg->m_strTag);
    for (const RememberedField& remembered : row->remembered) this->*remembered.view = remembered.field(*dlg);
    return true;
}

void CQuenView::OnUpdateFileSave(CommandState& state) const {
    // The document also counts as modified when its file was deleted or changed under the text.
    state.enabled = m_pDocument ? m_pDocument->IsModified() : m_text.IsModified();
}

void CQuenView::OnUpdateEditUndo(CommandState& state) const {
    state.enabled = m_text.CanUndo();
}

void CQuenView::OnUpdateEditRedo(CommandState& state) const {
    state.enabled = m_text.CanRedo();
}

void CQuenView::OnUpdateNeedSel(CommandState& state) const {
    const Selection sel = m_text.GetSelection();
    state.enabled = sel.start != sel.end;
}

void CQuenView::OnUpdateEditPaste(CommandState& state) const {
    state.enabled = m_text.CanPaste();
}

void CQuenView::OnEditUndo() {
    m_text.Undo();
}
void CQuenView::OnEditRedo() {
    m_text.Redo();
}
void CQuenView::OnEditCut() {
    m_text.Cut();
}
void CQuenView::OnEditCopy() {
    m_text.Copy();
}
void CQuenView::OnEditPaste() {
    m_text.Paste();
}
void CQuenView::OnFilePrint() {
    if (m_printing) m_printing->Print();
}
void CQuenView::OnFilePrintPreview() {
    if (m_printing) m_printing->PrintPreview();
}
