// The completion list of an edit control: Scintilla's own list, filled from the completion logic.
#pragma once

#include <QObject>
#include <string>

#include "editor/Completion.h"

class QsciScintillaBase;
class TextModel;

namespace orvane {

class Settings;

// Shows, narrows, accepts and closes the list in one edit control, and opens it by itself after the
// characters that begin a name while "Complete as I type" is on. Enter, Tab or a double click
// accepts the name chosen, Escape closes the list: both are the control's own list keys. Owns
// nothing: the document window owns it, the control, the text model over the control and the
// settings' holder, and ends it first.
class CompletionList : public QObject {
    Q_OBJECT
public:
    CompletionList(QsciScintillaBase& control, TextModel& text, const Settings* settings);

    // Shows the names that complete the text at the caret; false (and no list) when none does.
    bool Show();
    bool IsShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCharAdded(int typed);
    void OnCharDeleted();
    void OnChosen(const char* item);
    bool ShowFor(const CompletionContext& context);
    void Close();
    // Whether the point of the text at `position` lies on one of the screens.
    bool OnScreen(std::size_t position) const;
    // The element left open where the context's end tag begins, offered first after "</"; empty
    // for every other context (the search costs a few milliseconds at the end of a large text).
    std::string InnermostOpenElement(const CompletionContext& context) const;

    QsciScintillaBase& m_control;
    TextModel& m_text;
    const Settings* m_settings;
    // What the list shows now: the kind of name and where its typed part begins.
    CompletionKind m_shownKind = CompletionKind::None;
    std::size_t m_shownStart = 0;
};

}  // namespace orvane
