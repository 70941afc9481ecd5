// A document window's markup problems: the checks that find them, in a worker thread, and their
// markers in the edit control's symbol margin.
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "editor/MarkupCheck.h"

class QsciScintilla;
class QTimer;
class TextModel;

namespace orvane {
class Settings;

// Holds the problems of the last check of one document and keeps their places up to date as the
// text changes; marks their lines in the symbol margin (shown only while there are problems),
// errors apart from warnings. A check reads a copy of the text in a worker thread; its result is
// applied only when the text has not changed since the copy, one check runs per document at a
// time, and a check asked for meanwhile follows it. While "Check as I type" is on, a pause in the
// typing starts a check. The document window owns it; the edit control, its text model and the
// settings outlive it. A check still running when it goes sends its result nowhere.
class ProblemMarkers : public QObject {
    Q_OBJECT
public:
    // The pause after the last change before Check as I type checks the text.
    static constexpr int kTypingPauseMs = 600;
    static constexpr int kMargin = 1;
    static constexpr int kErrorMarker = 10;
    static constexpr int kWarningMarker = 11;

    ProblemMarkers(QsciScintilla& edit, TextModel& text, const Settings* settings);
    ~ProblemMarkers() override;

    // Checks the text as it is now; checked(true) tells of the result.
    void Check();
    // A check is running or waits to follow the running one.
    bool Checking() const { return m_running; }
    // A check's result is held (from the first applied result on).
    bool HasResult() const { return m_hasResult; }
    const std::vector<MarkupProblem>& Problems() const { return m_problems; }
    std::size_t ErrorCount() const;

    // Where a problem lies now: its byte, line and column as the status bar counts them.
    // Problems() holds the same, except for the columns of problems on a line edited since.
    const MarkupProblem& Place(std::size_t index);

    // The problem after (or before) the byte, going round to the first (or the last).
    struct Step {
        std::size_t index;
        bool wrapped;
    };
    // Several problems on one byte are stepped through one by one from the one last visited.
    std::optional<Step> Next(std::size_t position) const;
    std::optional<Step> Previous(std::size_t position) const;
    // Puts the caret on the problem's byte, scrolled into view, and returns where it lies.
    const MarkupProblem& GoTo(std::size_t index);

    // How many changes the text has had: a check's result counts only for the text it read.
    std::uint64_t Changes() const { return m_changes; }

signals:
    // A result was applied; `asked`: a check that Check() asked for is part of it.
    void checked(bool asked);
    // Edits moved the problems' places (told once per turn of the event loop).
    void problemsMoved();

private:
    struct Inbox;
    void Start();
    void Receive(std::uint64_t changes, std::vector<MarkupProblem> problems);
    void TextChanged(std::size_t position, int type, std::size_t length, long linesAdded);
    void ShowMarkers();

    QsciScintilla& m_edit;
    TextModel& m_text;
    const Settings* m_settings;
    int m_observer = 0;
    std::shared_ptr<Inbox> m_inbox;
    QTimer* m_pause;
    QTimer* m_moved;
    std::vector<MarkupProblem> m_problems;
    // Problems whose column an edit on their line has made unknown, found again when asked.
    std::vector<bool> m_columnUnknown;
    std::optional<std::size_t> m_visited;
    std::uint64_t m_changes = 0;
    bool m_hasResult = false;
    bool m_running = false;
    bool m_again = false;     // a check waits for the running one to end
    bool m_asked = false;     // the running check was asked for by Check()
    bool m_askAgain = false;  // the waiting one was
};

}  // namespace orvane
