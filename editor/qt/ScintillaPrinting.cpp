// Printing of an edit control's text.
#include "editor/qt/ScintillaPrinting.h"

#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>

#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include "editor/qt/PageSetup.h"

using namespace orvane;

ScintillaPrinting::ScintillaPrinting(QsciScintillaBase& control, const orvane::PageSetup& pageSetup,
                                     QWidget* dialogParent)
    : m_control(control), m_pageSetup(pageSetup), m_dialogParent(dialogParent) {}

void ScintillaPrinting::PrintTo(QsciPrinter& printer) {
    // Set here rather than by the callers, so paper and preview break long lines alike.
    printer.setWrapMode(QsciScintilla::WrapWord);
    printer.printRange(&m_control);
}

void ScintillaPrinting::Print() {
    QsciPrinter printer;
    // Must come before the dialog is built, so that it opens on the session's layout; what the
    // user changes there stays in this local printer.
    m_pageSetup.ApplyTo(printer);
    QPrintDialog dialog(&printer, m_dialogParent);
    if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
}

void ScintillaPrinting::PrintPreview() {
    QsciPrinter printer;
    m_pageSetup.ApplyTo(printer);
    QPrintPreviewDialog preview(&printer, m_dialogParent);
    // The preview hands back the printer it was built with, a QsciPrinter, so the downcast holds.
    // The signal comes again whenever the preview needs new pages.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [this](QPrinter* target) { PrintTo(*static_cast<QsciPrinter*>(target)); });
    preview.exec();
}
