// Document > Check Document, Next Problem and Previous Problem, and the list of problems they show.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "framework/CommandTarget.h"

class CMainFrame;
class QDockWidget;
class QTreeView;

namespace orvane {
class DocumentWindow;
class ProblemTable;

// A member of the main frame, whose command handlers call it. The list is a dock at the bottom of
// the frame, made and shown by the first check and owned by the frame from then on; it shows the
// problems of the active document window, whichever that is, each window keeping its own.
// Activating an entry (double click, Enter) puts the caret on the problem and the focus in the text.
class ProblemList : public QObject {
    Q_OBJECT
public:
    explicit ProblemList(CMainFrame& frame) : m_frame(frame) {}
    ~ProblemList() override;

    // Document > Check Document: checks the active document and shows the list; the message pane
    // tells the outcome once the check is done.
    void OnDocCheck();
    // Document > Next Problem / Previous Problem: the caret to the problem after (before) it,
    // going round the list's ends with a word in the message pane.
    void OnNextProblem();
    void OnPreviousProblem();
    // Greyed while the active document has no problems.
    void OnUpdateProblemMove(CommandState& state) const;

    // Null until the first check.
    QDockWidget* Dock() const { return m_dock; }
    QTreeView* View() const { return m_view; }

private:
    void MakeDock();
    void Follow();
    void Checked(bool asked);
    void Move(bool forward);
    void GoTo(DocumentWindow& window, std::size_t index, unsigned message);

    CMainFrame& m_frame;
    QDockWidget* m_dock = nullptr;
    QTreeView* m_view = nullptr;
    ProblemTable* m_table = nullptr;
    QPointer<DocumentWindow> m_window;  // the one the list shows
    QMetaObject::Connection m_checked;
    QMetaObject::Connection m_moved;
    QMetaObject::Connection m_gone;
    QMetaObject::Connection m_activated;
};

}  // namespace orvane
