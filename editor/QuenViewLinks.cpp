// The edit view's dialog commands for links, anchors, maps and images.
#include "editor/QuenView.h"

#include "dialogs/AreaDlg.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/FigureDlg.h"
#include "dialogs/ImageDlg.h"
#include "dialogs/LinkDlg.h"
#include "dialogs/NameDlg.h"

// The URL Link and Area commands share the window's last URL, Image and Figure its last image.

void CQuenView::OnLink() {
    CLinkDlg dlg;
    dlg.m_strUrl = m_strLastUrl;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertTag(dlg.m_strTag);
    m_strLastUrl = dlg.m_strUrl;
}

void CQuenView::OnAnchor() {
    CNameDlg dlg;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertTag("<A NAME=" + dlg.m_strTag + "></A>");
}

void CQuenView::OnMap() {
    CNameDlg dlg;
    if (!m_dialogs.RunModal(dlg)) return;
    InsertBlock("<MAP NAME=" + dlg.m_strTag + ">\r\n\r\n</MAP>");
}

void CQuenView::OnImage() {
    CImageDlg dlg;
    dlg.m_strSrc = m_strLastImage;
    dlg.m_nUnits = 0;  // "Pixels"
    dlg.m_nAlign = 0;  // "None"
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
    m_strLastImage = dlg.m_strSrc;
}

void CQuenView::OnArea() {
    CAreaDlg dlg;
    dlg.m_strHref = m_strLastUrl;
    dlg.m_nShape = 0;  // "Rectangle"
    if (!m_dialogs.RunModal(dlg)) return;
    InsertText(dlg.m_strTag);
    // Stored even when "No HREF" is ticked: the field is what the user left in it.
    m_strLastUrl = dlg.m_strHref;
}

void CQuenView::OnFigure() {
    CFigureDlg dlg;
    dlg.m_strSrc = m_strLastImage;
    dlg.m_nAlign = 0;  // "None"
    dlg.m_nUnits = 0;  // "Pixels"
    if (!m_dialogs.RunModal(dlg)) return;
    InsertBlock(dlg.m_strTag);
    m_strLastImage = dlg.m_strSrc;
}
