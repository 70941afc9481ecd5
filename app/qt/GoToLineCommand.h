// Edit > Go to Line.
#pragma once

#include "resources/DialogTemplatesGoTo.h"

class CMainFrame;

namespace orvane {

// A member of the main frame, whose command handler calls it; the frame outlives it. The dialog asks
// for a line of the active document, as the edit control counts lines (LF, CRLF and CR each end
// one), and the caret goes to its start (see LineNavigation.h).
class GoToLineCommand : public orvane::GoToLineIds {
public:
    explicit GoToLineCommand(CMainFrame& frame) : m_frame(frame) {}

    // Edit > Go to Line: the dialog, modal over the frame; on OK the caret goes to the chosen line.
    void OnGoToLine();

private:
    CMainFrame& m_frame;
};

}  // namespace orvane
