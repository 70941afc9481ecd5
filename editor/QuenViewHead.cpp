// The edit view's dialog commands for the document head and body.
#include "editor/QuenView.h"

#include "dialogs/BaseUrlDlg.h"
#include "dialogs/BodyDlg.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DocTypeDlg.h"
#include "dialogs/MetaDlg.h"

void CQuenView::OnDocType() {}

void CQuenView::OnBaseUrl() {
    CBaseUrlDlg dlg;
    dlg.m_strUrl = m_strLastUrl;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
    m_strLastUrl = dlg.m_strUrl;
}

void CQuenView::OnMeta() {}

void CQuenView::OnBody() {}
