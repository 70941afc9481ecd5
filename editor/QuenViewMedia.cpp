// The edit view's dialog commands for scrolling text and background sound.
#include "editor/QuenView.h"

#include "dialogs/DialogRunner.h"
#include "dialogs/MarqueeDlg.h"
#include "dialogs/SoundDlg.h"

void CQuenView::OnMarquee() {
    CMarqueeDlg dlg;
    // Every radio group opens with its first button chosen.
    dlg.m_nBehavior = 0;
    dlg.m_nDirection = 0;
    dlg.m_nAlign = 0;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertBlock(dlg.m_strTag);
}

void CQuenView::OnBackgroundSound() {
    CSoundDlg dlg;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
}
