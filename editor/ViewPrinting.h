// Printing and print preview of a view's text, provided by the window side.
#pragma once

namespace orvane {

// Implemented by the document window's side, which owns it; the view only calls it.
class ViewPrinting {
public:
    virtual ~ViewPrinting() = default;
    virtual void Print() = 0;         // the print dialog, then the pages
    virtual void PrintPreview() = 0;  // full pages on screen
};

}  // namespace orvane
