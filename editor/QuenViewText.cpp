// The edit view's dialog commands for text and block attributes.
#include "editor/QuenView.h"

#include "dialogs/BaseFontDlg.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/FontSizeDlg.h"
#include "dialogs/ParagraphDlg.h"
#include "dialogs/RuleDlg.h"
#include "dialogs/TabDlg.h"

// Each command gives a dialog its starting values, runs it through m_dialogs, and puts the
// m_strTag it leaves into the text. When RunModal returns false the command ends there, with
// neither the text nor the remembered values touched.
void CQuenView::OnFontSize() {
    CFontSizeDlg dlg;
    dlg.m_nSize = 1;
    dlg.m_nRelation = 0;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertTag(dlg.m_strTag);
}

void CQuenView::OnBaseFont() {
    CBaseFontDlg dlg;
    dlg.m_nSize = 1;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
}

void CQuenView::OnParagraph() {
    CParagraphDlg dlg;
    dlg.m_nAlign = 0;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
}

void CQuenView::OnRule() {
    CRuleDlg dlg;
    dlg.m_nAlign = 0;
    dlg.m_strSrc = m_strLastImage;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
    // Kept only after an accepted dialog, so the next OnRule starts from this source.
    m_strLastImage = dlg.m_strSrc;
}

void CQuenView::OnTab() {
    CTabDlg dlg;
    dlg.m_nAlign = 0;
    dlg.m_strTabId = m_strLastTabId;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
    m_strLastTabId = dlg.m_strTabId;
}
