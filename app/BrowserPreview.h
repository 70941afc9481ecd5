// View > Preview in Browser: the active document in the desktop's web browser.
#pragma once

#include "framework/CommandTarget.h"

class CMainFrame;

// Asked by the main frame after its own commands; the frame outlives it.
class BrowserPreview : public CommandTarget {
public:
    explicit BrowserPreview(CMainFrame& frame) : m_frame(frame) {}

    bool QueryCommand(std::uint16_t id, CommandState& state) const override;
    bool ExecuteCommand(std::uint16_t id) override;

private:
    CMainFrame& m_frame;
};
