// The edit view's dialog commands for forms.
#include "editor/QuenView.h"

#include "dialogs/DialogRunner.h"
#include "dialogs/FormDlg.h"
#include "dialogs/InputDlg.h"
#include "dialogs/OptionDlg.h"
#include "dialogs/SelectDlg.h"

void CQuenView::OnForm() {
    CFormDlg dlg;
    dlg.m_nMethod = 0;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertBlock(dlg.m_strTag);
}

// The image address is remembered for the other image commands, but not offered here.
void CQuenView::OnInput() {
    CInputDlg dlg;
    dlg.m_nType = CInputDlg::kCheckbox;
    dlg.m_nAlign = 0;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
    m_strLastImage = dlg.m_strSrc;
}

void CQuenView::OnSelect() {
    CSelectDlg dlg;
    dlg.m_nAlign = 0;
    dlg.m_nSize = 5;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertBlock(dlg.m_strTag);
    m_strLastImage = dlg.m_strSrc;
}

void CQuenView::OnOption() {
    COptionDlg dlg;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
}
