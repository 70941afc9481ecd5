// The view's tag commands: Go to Matching Tag, Select Element, Close Tag, and "</" completed as it
// is typed.
#include <string>

#include "editor/QuenView.h"
#include "editor/TagMatching.h"
#include "editor/TextModel.h"
#include "framework/Settings.h"
#include "resources/SettingsTable.h"
#include "resources/Strings.h"

using namespace orvane;

void CQuenView::Report(unsigned stringId) const {
    if (m_report) m_report(LoadString(stringId));
}

// The caret goes into the matching tag's name, where the same command comes back.
void CQuenView::OnEditMatchingTag() {
    const TagAtPosition at = FindTagAt(m_text, m_text.CaretPosition(), TagPlace::Anywhere);
    if (!at.matched) {
        Report(IDS_NO_MATCHING_TAG);
        return;
    }
    m_text.SetSelection(at.match.nameStart, at.match.nameStart, false);
}

void CQuenView::OnEditSelectElement() {
    const Selection sel = m_text.GetSelection();
    const TextRange element = ElementToSelect(m_text, sel.start, sel.end);
    if (!element.found) {
        Report(IDS_NO_ELEMENT_TO_SELECT);
        return;
    }
    m_text.SelectAndShow(element.start, element.end);
}

void CQuenView::OnEditCloseTag() {
    const std::string closing = EndTagCompletion(m_text, m_text.GetSelection().start);
    if (closing.empty()) {
        Report(IDS_NO_ELEMENT_TO_CLOSE);
        return;
    }
    InsertText(closing);
}

// The completion goes in as the typing's own continuation: the control's undo takes it back with
// the typed text.
void CQuenView::OnCharTyped(char typed) {
    if (typed != '/' || !SettingIsOn(m_settings, settings::kCloseTags)) return;
    const Selection sel = m_text.GetSelection();
    if (sel.start != sel.end || sel.start < 2 || m_text.RangeView(sel.start - 2, sel.start) != "</") return;
    const std::string closing = EndTagCompletion(m_text, sel.start);
    if (closing.empty()) return;
    m_text.ReplaceRange(sel.start, sel.start, closing);
    const std::size_t caret = sel.start + closing.size();
    m_text.SetSelection(caret, caret, false);
}
