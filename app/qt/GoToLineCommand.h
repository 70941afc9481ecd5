// Edit > Go to Line.
#pragma once

#include "framework/CommandTarget.h"
#include "resources/DialogIds.h"

class CMainFrame;
class DocumentWindow;

// Asked by the main frame after its own commands; the frame outlives it. The dialog asks for a line
// of the active document, as the edit control counts lines (LF, CRLF and CR each end one), and
// the caret goes to its start.
class GoToLineCommand : public CommandTarget, public orvane::GoToLineIds {
public:
    explicit GoToLineCommand(CMainFrame& frame) : m_frame(frame) {}

    bool QueryCommand(orvane::CommandId id, CommandState& state) const override;
    bool ExecuteCommand(orvane::CommandId id) override;

    // The caret to the start of `line` (from 0), with nothing selected and the line on the screen.
    static void MoveToLine(DocumentWindow& window, long line);

private:
    void OnGoToLine();

    CMainFrame& m_frame;
};
