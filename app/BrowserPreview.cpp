// View > Preview in Browser: the active document in the desktop's web browser.
#include "app/BrowserPreview.h"

bool BrowserPreview::QueryCommand(std::uint16_t, CommandState&) const {
    return false;
}

bool BrowserPreview::ExecuteCommand(std::uint16_t) {
    return false;
}
