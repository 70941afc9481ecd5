// Edit > Go to Line.
#pragma once

#include "framework/CommandTarget.h"

class CMainFrame;

// Asked by the main frame after its own commands; the frame outlives it. The dialog asks for a line
// of the active document, as the edit control counts lines (LF, CRLF and CR each end one), and
// the caret goes to its start (see LineNavigation.h).
class GoToLineCommand : public CommandTarget {
public:
    static constexpr int kTemplate = 150;
    static constexpr int kLabel = 1201;       // "&Line number (1 - N):"
    static constexpr int kLineNumber = 1202;  // the line, prefilled with the caret's

    explicit GoToLineCommand(CMainFrame& frame) : m_frame(frame) {}

    bool QueryCommand(std::uint16_t id, CommandState& state) const override;
    bool ExecuteCommand(std::uint16_t id) override;

private:
    void OnGoToLine();

    CMainFrame& m_frame;
};
