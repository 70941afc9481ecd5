// Creates and configures the edit control of a document window: byte-exact text, word wrap, HTML colours.
#pragma once

class QsciScintilla;
class QWidget;

namespace orvane {

// A new edit control, owned by parent: "\r\n" for Enter, word wrap with no horizontal scrolling,
// the HTML lexer in calm colours, and only the keys a plain edit control has.
QsciScintilla* CreateEditControl(QWidget* parent);

}  // namespace orvane
