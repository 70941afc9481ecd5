// The edit control of a document window: QScintilla configured, with a plain edit control's keys and text.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <cstddef>
#include <functional>

class QWidget;

namespace orvane {

// A QScintilla control, owned by its parent, that behaves as a plain edit control where a user
// types into it:
// - a Ctrl or Alt chord that no binding of the control takes types nothing (AltGr, which is
//   neither, still types its character); the chords bound to editing commands keep working;
// - in 8-bit text, a typed, pasted or dropped character that Latin-1 cannot hold goes in as its
//   numeric character reference ("&#8364;") instead of a "?";
// - in UTF-8 text that starts with a byte-order mark, the caret, the selection and every
//   insertion stay after the mark, and no key, click or drop removes it or moves it from the front.
class EditControl : public QsciScintilla {
    Q_OBJECT
public:
    explicit EditControl(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;

private:
    // 3 when the text is UTF-8 and starts with the byte-order mark, else 0.
    std::size_t LowestPosition() const;
    void KeepSelectionAfterMark();
    // Runs an action that may delete the mark or put text before it, and puts the mark back in
    // front, in the same undo step.
    void KeepMarkFirst(const std::function<void()>& action);
    // Typed text that the control would turn into other bytes: replaces the selection with
    // `bytes` as one undo step.
    void InsertTyped(const QByteArray& bytes);
};

// A new edit control, owned by parent: "\r\n" for Enter, word wrap with no horizontal scrolling,
// the HTML lexer in calm colours, and only the keys a plain edit control has.
QsciScintilla* CreateEditControl(QWidget* parent);

}  // namespace orvane
