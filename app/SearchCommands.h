// Edit > Find, Find Next, Find Previous and Replace, over the active document.
#pragma once

#include "framework/CommandTarget.h"

class CMainFrame;

// Asked by the main frame after its own commands; the frame outlives it.
class SearchCommands : public CommandTarget {
public:
    explicit SearchCommands(CMainFrame& frame) : m_frame(frame) {}

    bool QueryCommand(std::uint16_t id, CommandState& state) const override;
    bool ExecuteCommand(std::uint16_t id) override;

private:
    CMainFrame& m_frame;
};
