// The edit view: insertion primitives, the fixed-snippet commands and the standard edit commands.
#include "editor/QuenView.h"

#include <string>

#include "editor/Snippets.h"
#include "editor/TextModel.h"
#include "editor/ViewPrinting.h"
#include "resources/CommandIds.h"

using namespace orvane;

int CQuenView::m_bAutoInsertTags = 0;

CQuenView::CQuenView(TextModel& text, DialogRunner& dialogs) : m_text(text), m_dialogs(dialogs) {}

void CQuenView::InsertText(std::string_view text) {
    m_text.ReplaceSelection(text);
}

// The caret goes right after the first `mark` of the text, or to the start of the text when it has none.
void CQuenView::InsertAndPlaceCaret(std::string_view text, char mark) {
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

void CQuenView::InsertHeading(int level) {
    const std::string number = std::to_string(level);
    InsertTag("<H" + number + "></H" + number + ">");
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
        {ID_EDIT_CUT, &CQuenView::OnEditCut, &CQuenView::OnUpdateNeedSel},
        {ID_EDIT_COPY, &CQuenView::OnEditCopy, &CQuenView::OnUpdateNeedSel},
        {ID_EDIT_PASTE, &CQuenView::OnEditPaste, &CQuenView::OnUpdateEditPaste},
        {ID_FILE_PRINT, &CQuenView::OnFilePrint, nullptr},
        {ID_FILE_PRINT_PREVIEW, &CQuenView::OnFilePrintPreview, nullptr},
        {ID_DOC_TYPE, &CQuenView::OnDocType, nullptr},
        {ID_BASE_URL, &CQuenView::OnBaseUrl, nullptr},
        {ID_META, &CQuenView::OnMeta, nullptr},
        {ID_BODY, &CQuenView::OnBody, nullptr},
        {ID_FONT_SIZE, &CQuenView::OnFontSize, nullptr},
        {ID_BASE_FONT, &CQuenView::OnBaseFont, nullptr},
        {ID_PARAGRAPH, &CQuenView::OnParagraph, nullptr},
        {ID_RULE, &CQuenView::OnRule, nullptr},
        {ID_TAB, &CQuenView::OnTab, nullptr},
        {ID_LINK, &CQuenView::OnLink, nullptr},
        {ID_ANCHOR, &CQuenView::OnAnchor, nullptr},
        {ID_MAP, &CQuenView::OnMap, nullptr},
        {ID_IMAGE, &CQuenView::OnImage, nullptr},
        {ID_AREA, &CQuenView::OnArea, nullptr},
        {ID_FIGURE, &CQuenView::OnFigure, nullptr},
        {ID_ORDERED_LIST, &CQuenView::OnOrderedList, nullptr},
        {ID_UNORDERED_LIST, &CQuenView::OnUnorderedList, nullptr},
        {ID_DINGBAT, &CQuenView::OnDingbat, nullptr},
        {ID_MARQUEE, &CQuenView::OnMarquee, nullptr},
        {ID_SOUND, &CQuenView::OnBackgroundSound, nullptr},
        {ID_TABLE, &CQuenView::OnTable, nullptr},
        {ID_TABLE_ELEMENT, &CQuenView::OnTableElement, nullptr},
        {ID_FORM, &CQuenView::OnForm, nullptr},
        {ID_INPUT, &CQuenView::OnInput, nullptr},
        {ID_SELECT, &CQuenView::OnSelect, nullptr},
        {ID_OPTION, &CQuenView::OnOption, nullptr},
        {ID_ALIGN, &CQuenView::OnAlign, nullptr},
        {ID_CLEAR, &CQuenView::OnClear, nullptr},
        {ID_IDENT, &CQuenView::OnIdent, nullptr},
        {ID_DIGEST, &CQuenView::OnDigest, nullptr},
        {ID_INSERT_STANDARD_TAGS, &CQuenView::OnInsertStandardTags, nullptr},
        {ID_AUTO_INSERT_TAGS, &CQuenView::OnAutoInsertTags, &CQuenView::OnUpdateAutoInsertTags},
    };
    return kMap;
}

bool CQuenView::QueryCommand(CommandId id, CommandState& state) const {
    if (FindSnippet(id)) return true;
    return QueryCommandMap(CommandMap(), *this, id, state);
}

bool CQuenView::ExecuteCommand(CommandId id) {
    if (const Snippet* snippet = FindSnippet(id)) {
        switch (snippet->primitive) {
            case Primitive::Text:
                InsertText(snippet->text);
                break;
            case Primitive::Tag:
                InsertTag(snippet->text);
                break;
            case Primitive::Block:
                InsertBlock(snippet->text);
                break;
            case Primitive::Heading:
                InsertHeading(snippet->level);
                break;
            case Primitive::Comment:
                InsertComment();
                break;
        }
        return true;
    }
    return ExecuteCommandMap(CommandMap(), *this, id);
}

void CQuenView::OnUpdateFileSave(CommandState& state) const {
    state.enabled = m_text.IsModified();
}

void CQuenView::OnUpdateEditUndo(CommandState& state) const {
    state.enabled = m_text.CanUndo();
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
