// Edit > Find, Find Next, Find Previous and Replace, over the active document.
#pragma once

#include <QPointer>
#include <QString>

#include "app/qt/FindReplaceDlg.h"

class CMainFrame;
namespace orvane {
class DocumentWindow;
}

namespace orvane {
struct FindResult;
}

namespace orvane {

// A member of the main frame, whose command handlers call it; the frame outlives it. It keeps what
// was last searched for (for the session only) and makes the Find and Replace dialogs on first
// use, with the frame as their owner; one of them shows at a time. Each search is made in the
// document window active at that moment.
class SearchCommands {
public:
    explicit SearchCommands(CMainFrame& frame) : m_frame(frame) {}
    ~SearchCommands();
    SearchCommands(const SearchCommands&) = delete;
    SearchCommands& operator=(const SearchCommands&) = delete;

    // Edit > Find and Edit > Replace: the dialog of that kind, with the active document's selection,
    // when it lies within one line, as the text to look for; the other dialog hides.
    void OpenDialog(CFindReplaceDlg::Kind kind);
    // Find Next and Find Previous from the menu or the keys: the remembered search, downwards or
    // upwards; with nothing to look for yet, the Find dialog opens.
    void FindAgain(bool up);

    // The dialog of that kind, or null before it was first opened.
    CFindReplaceDlg* Dialog(CFindReplaceDlg::Kind kind) const;
    const SearchSettings& Settings() const { return m_settings; }

private:
    void OnFindNext(CFindReplaceDlg& dialog);
    void OnReplace(CFindReplaceDlg& dialog);
    void OnReplaceAll(CFindReplaceDlg& dialog);
    CFindReplaceDlg& MakeDialog(CFindReplaceDlg::Kind kind);
    CFindReplaceDlg* VisibleDialog() const;
    // The selection of the active document, when it lies within one line, as text to look for.
    QString SelectedText(const DocumentWindow& window) const;
    // What a search found, in the dialog that asked or, with none, in the main window's message pane.
    void Report(CFindReplaceDlg* dialog, const QString& text);
    QString Describe(const orvane::FindResult& result, bool up) const;

    CMainFrame& m_frame;
    SearchSettings m_settings;
    QPointer<CFindReplaceDlg> m_find, m_replace;
};

}  // namespace orvane
