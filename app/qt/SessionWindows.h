// The last session on the Qt side: gathered from the open document windows, and reopened into them.
#pragma once

#include "editor/LastSession.h"

namespace orvane {

class DocManager;

// The documents with a file, in the order of the Window menu's list (the tabs' order when the
// windows show as tabs), each with its caret and first line, and which one is active.
LastSession GatherSession(const DocManager& documents);

// Opens the session's files in order, each with its caret and first line put back, and activates
// the one that was active (else the last one opened). The files that could not be opened are named
// in one message, after all the others have opened.
void ReopenSession(DocManager& documents, const LastSession& session);

}  // namespace orvane
