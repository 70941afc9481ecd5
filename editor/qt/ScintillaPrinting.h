// Printing and print preview of an edit control's text, with the standard print dialogs.
#pragma once

#include "editor/ViewPrinting.h"

class QsciScintillaBase;
class QWidget;
class QsciPrinter;

namespace orvane {
class PageSetup;
}

namespace orvane {

// Does not own the control or the page set-up; lives as long as the document window that owns the
// control, and the application's page set-up outlives both.
class ScintillaPrinting : public ViewPrinting {
public:
    ScintillaPrinting(QsciScintillaBase& control, const orvane::PageSetup& pageSetup, QWidget* dialogParent);
    // Both start from the page set-up of File > Print Setup.
    void Print() override;
    void PrintPreview() override;

    // Prints every page of the text on printer (used by both commands, and by tests with a PDF printer).
    void PrintTo(QsciPrinter& printer);

private:
    QsciScintillaBase& m_control;
    const orvane::PageSetup& m_pageSetup;
    QWidget* m_dialogParent;
};

}  // namespace orvane
