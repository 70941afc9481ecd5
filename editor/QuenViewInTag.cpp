// The edit view's dialog commands for attributes inside a tag.
#include "editor/QuenView.h"

#include "dialogs/AlignDlg.h"
#include "dialogs/ClearDlg.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DigestDlg.h"
#include "dialogs/IdentDlg.h"

void CQuenView::OnAlign() {
    CAlignDlg dlg;
    dlg.m_nAlign = 0;  // "Top"
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
}

// Clear and ID/Language/Class open without a chosen button.
void CQuenView::OnClear() {
    CClearDlg dlg;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
}

void CQuenView::OnIdent() {
    CIdentDlg dlg;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
}

void CQuenView::OnDigest() {
    CDigestDlg dlg;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
}
