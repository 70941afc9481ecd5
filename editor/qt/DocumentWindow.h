// A document window: the MDI child that holds one document, its view and the view's edit control.
#pragma once

#include <QMdiSubWindow>
#include <functional>
#include <memory>
#include <span>

#include "framework/CommandTarget.h"
#include "framework/TextEncoding.h"

class QsciScintilla;
class CQuenDoc;
class CQuenView;
class DialogRunner;
namespace orvane {
class DocumentHost;
}
namespace orvane {
class CompletionList;
class ScintillaPrinting;
}  // namespace orvane
class ScintillaTextModel;

namespace orvane {
class PageSetup;
class LineNumberMargin;
class IndentationKeys;
class CaretPositionWatch;
class ProblemMarkers;
}  // namespace orvane

namespace orvane {

// Owns the edit control (as its widget), the text model over it, the view and the document. The
// document manager creates it and the MDI area deletes it when it closes; the application's page
// set-up, which its printing starts from, outlives it.
// The text is reached through the view's text model; the control itself stays inside.
class DocumentWindow : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT
public:
    DocumentWindow(DocumentHost& host, DialogRunner& dialogs, const orvane::PageSetup& pageSetup,
                   QWidget* parent = nullptr);
    ~DocumentWindow() override;

    CQuenDoc& Document() const { return *m_doc; }
    CQuenView& View() const { return *m_view; }
    ScintillaPrinting& Printing() const { return *m_printing; }
    // The caret's line and column, told as they change.
    CaretPositionWatch& CaretPosition() const { return *m_caret; }
    // The markup problems of the document's last check, and its checks.
    ProblemMarkers& Problems() const { return *m_problems; }
    // Gives the keyboard focus to the text.
    void FocusText();

    // Shows the document's title as the window title.
    void UpdateTitle();
    // The encoding the document's text is shown in, which is also how text typed for it (in the
    // attribute dialogs, the search boxes) becomes bytes.
    TextEncoding Encoding() const;
    // What the window's tooltip says: the document's file (its title while it has none) and, on a
    // second line, the encoding its text is shown in; on a third, the kind of its line endings;
    // and "Read-only" on a fourth for a file the user may not write.
    QString ToolTipText() const;
    // Closes the window without asking anything (the caller has asked already).
    void CloseNow();
    // Asked on every close request (close box, system menu, File > Close): true lets it close.
    void SetCloseGuard(std::function<bool(CQuenDoc&)> guard) { m_closeGuard = std::move(guard); }

    bool QueryCommand(orvane::CommandId id, CommandState& state) const override;
    bool ExecuteCommand(orvane::CommandId id) override;
    // Edit > Complete Word: the names that complete the text at the caret, in a list there.
    void OnEditComplete();

signals:
    // Something changed that can change the state of commands (text, selection, modified flag).
    void commandStateChanged();
    // A message for the main window's message pane, from a command of the view.
    void statusMessage(const QString& text);

protected:
    // The tooltip shows over the title bar only: over the text it would get in the way of typing.
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static std::span<const CommandMapEntry<DocumentWindow>> CommandMap();

    QsciScintilla* m_edit;
    std::unique_ptr<ScintillaTextModel> m_text;
    std::unique_ptr<ScintillaPrinting> m_printing;
    std::unique_ptr<CQuenView> m_view;
    std::unique_ptr<CQuenDoc> m_doc;
    std::unique_ptr<CompletionList> m_completion;
    // What the settings add to the edit control: they refer to it and to the text model.
    std::unique_ptr<LineNumberMargin> m_lineNumbers;
    std::unique_ptr<IndentationKeys> m_indentation;
    std::unique_ptr<CaretPositionWatch> m_caret;
    std::unique_ptr<ProblemMarkers> m_problems;
    std::function<bool(CQuenDoc&)> m_closeGuard;
    bool m_closing = false;
};

}  // namespace orvane
