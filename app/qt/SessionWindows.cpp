// The last session on the Qt side: which windows it keeps, and their reopening.
#include "app/qt/SessionWindows.h"

#include <QAbstractScrollArea>

#include "app/qt/DocManager.h"
#include "editor/QuenDoc.h"
#include "editor/QuenView.h"
#include "editor/qt/DocumentWindow.h"

namespace orvane {
namespace {

// A text just loaded is wrapped in the background: until then each of its lines counts as one line
// of the screen, which places a line far down too high, or no further than the unwrapped text's
// last screen. A paint wraps the lines down to the screen's end; placed again with those, the line
// comes back to the top where it was.
void RestorePosition(DocumentWindow& window, const SessionDocument& document) {
    TextModel& text = window.View().GetTextModel();
    RestoreSessionPosition(text, document);
    auto* control = qobject_cast<QAbstractScrollArea*>(window.widget());
    if (!control || !control->viewport()->isVisible()) return;
    control->viewport()->repaint();
    RestoreSessionPosition(text, document);
}

}  // namespace

LastSession GatherSession(const DocManager& documents) {
    LastSession session;
    const DocumentWindow* active = documents.ActiveWindow();
    // An active window with no file leaves the session without an active document.
    session.active = documents.Windows().size();
    for (const DocumentWindow* window : documents.Windows()) {
        const std::string& path = window->Document().GetPathName();
        if (path.empty()) continue;
        if (window == active) session.active = session.documents.size();
        session.documents.push_back(SessionDocumentOf(path, window->View().GetTextModel()));
    }
    return session;
}

void ReopenSession(DocManager& documents, const LastSession& session) {
    std::vector<std::string> missing;
    DocumentWindow* active = nullptr;
    DocumentWindow* last = nullptr;
    for (std::size_t i = 0; i < session.documents.size(); ++i) {
        const SessionDocument& document = session.documents[i];
        DocumentWindow* window = documents.OpenDocumentFileQuietly(document.path);
        if (!window) {
            missing.push_back(document.path);
            continue;
        }
        RestorePosition(*window, document);
        if (i == session.active) active = window;
        last = window;
    }
    if (active || last) documents.Activate(active ? active : last);
    if (!missing.empty()) documents.ShowFileMessage(SessionFilesMissingMessage(missing));
}

}  // namespace orvane
