// A view over a memory text model with a scripted dialog runner: the handlers of the dialog commands
// as a document sees them, without any window.
#pragma once

#include <string>

#include "editor/MemoryTextModel.h"
#include "editor/QuenView.h"
#include "tests/support/ScriptedDialogRunner.h"

namespace orvane::test {

struct ViewHarness {
    explicit ViewHarness(std::string text = {}, Selection sel = {}) : text(std::move(text), sel) {}

    MemoryTextModel text;
    ScriptedDialogRunner dialogs;
    CQuenView view{text, dialogs};

    std::size_t Caret() const { return text.GetSelection().end; }
};

}  // namespace orvane::test
