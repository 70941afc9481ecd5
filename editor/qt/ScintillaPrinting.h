// Printing and print preview of an edit control's text, with the standard print dialogs.
#pragma once

#include "editor/ViewPrinting.h"

class QsciScintillaBase;
class QWidget;
class QsciPrinter;

// Does not own the control; lives as long as the document window that owns both.
class ScintillaPrinting : public ViewPrinting {
public:
    ScintillaPrinting(QsciScintillaBase& control, QWidget* dialogParent);
    void Print() override;
    void PrintPreview() override;

    // Prints every page of the text on printer (used by both commands, and by tests with a PDF printer).
    void PrintTo(QsciPrinter& printer);

private:
    QsciScintillaBase& m_control;
    QWidget* m_dialogParent;
};
