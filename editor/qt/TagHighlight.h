// The matching-tag highlight of an edit control: the names of the tag at the caret and of its match.
#pragma once

#include <QObject>
#include <QTimer>

#include <cstddef>

class QsciScintilla;
class TextModel;

namespace orvane {

// Owned by the edit control it marks; reads the text through the control's text model, which the
// document window ends before the control. A caret move looks for the match once the events of
// the move are handled (a burst of moves costs one search); after an edit the search waits for
// a pause in the typing, and the old marks go at once.
class TagHighlight : public QObject {
    Q_OBJECT
public:
    TagHighlight(QsciScintilla& edit, const TextModel& text);

    // The indicator the names are marked with.
    int Indicator() const { return m_indicator; }
    // Runs the search a caret move or an edit has asked for, now.
    void UpdateNow();

    // How long the search waits after an edit, in milliseconds.
    static constexpr int kAfterEditMs = 250;

private:
    void Schedule(int delayMs);
    void Clear();

    QsciScintilla& m_edit;
    const TextModel& m_text;
    QTimer m_timer;
    int m_indicator;
    bool m_edited = false;                       // the text changed since the last search
    bool m_marked = false;                       // names are marked now
    std::size_t m_tagName = 0, m_matchName = 0;  // starts of the names marked
};

}  // namespace orvane
