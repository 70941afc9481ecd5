// The edit view's dialog commands for the document head and body.
#include "editor/QuenView.h"

#include "dialogs/BaseUrlDlg.h"
#include "dialogs/BodyDlg.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DocTypeDlg.h"
#include "dialogs/MetaDlg.h"

void CQuenView::OnDocType() {
    CDocTypeDlg dlg;
    dlg.m_nType = 0;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
}

void CQuenView::OnBaseUrl() {
    CBaseUrlDlg dlg;
    dlg.m_strUrl = m_strLastUrl;
    // Cancel returns before both the insertion and the store, so the text and the remembered URL
    // stay as they were.
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
    m_strLastUrl = dlg.m_strUrl;
}

void CQuenView::OnMeta() {
    CMetaDlg dlg;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
}

void CQuenView::OnBody() {
    CBodyDlg dlg;
    dlg.m_strBackground = m_strLastImage;
    if (!m_dialogs.RunModal(dlg)) return;
    // The caret lands after the first line feed of the tag text, or at its start when there is
    // none.
    InsertBlock(dlg.m_strTag);
    // Stored even when left empty; Image and Figure open with it next.
    m_strLastImage = dlg.m_strBackground;
}
