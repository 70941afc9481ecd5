// The edit view's dialog commands for tables.
#include "editor/QuenView.h"

#include "dialogs/DialogRunner.h"
#include "dialogs/TableDlg.h"
#include "dialogs/TableElementDlg.h"

void CQuenView::OnTable() {
    CTableDlg dlg;
    dlg.m_nAlign = 0;  // "None"
    dlg.m_nUnits = 0;  // "Pixels"
    if (!m_dialogs.RunModal(dlg)) return;
    InsertBlock(dlg.m_strTag);
}

void CQuenView::OnTableElement() {
    CTableElementDlg dlg;
    dlg.m_nType = 0;    // "Data"
    dlg.m_nVAlign = 0;  // "None"
    dlg.m_nAlign = 0;   // "None"
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
}
