// The edit view's dialog commands for lists and dingbats.
#include "editor/QuenView.h"

#include <string>

#include "dialogs/DialogRunner.h"
#include "dialogs/DingbatDlg.h"
#include "dialogs/OrderedListDlg.h"
#include "dialogs/UnorderedListDlg.h"

namespace {

// The list heading, written on its own line as the list's first line.
std::string HeadingLine(const std::string& heading) {
    return "<LH>" + heading + "</LH>\r\n";
}

}  // namespace

// Both list commands insert the block, which leaves the caret on its empty line, then the heading
// above that empty line, so that the caret stays where the first item goes.
void CQuenView::OnOrderedList() {
    COrderedListDlg dlg;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertBlock(dlg.m_strTag);
    if (!dlg.m_strHeading.empty()) InsertText(HeadingLine(dlg.m_strHeading));
}

void CQuenView::OnUnorderedList() {
    CUnorderedListDlg dlg;
    dlg.m_nWrap = 0;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertBlock(dlg.m_strTag);
    if (!dlg.m_strHeading.empty()) InsertText(HeadingLine(dlg.m_strHeading));
}

void CQuenView::OnDingbat() {
    CDingbatDlg dlg;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
}
