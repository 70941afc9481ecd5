// The edit control of a document window, found the Qt way, for tests that drive the widget itself.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <QtGlobal>

#include "editor/qt/DocumentWindow.h"

namespace orvane::test {

// The window owns it for as long as it lives.
inline QsciScintilla& EditControlOf(const DocumentWindow& window) {
    auto* edit = window.findChild<QsciScintilla*>();
    if (!edit) qFatal("a document window without its edit control");
    return *edit;
}

}  // namespace orvane::test
