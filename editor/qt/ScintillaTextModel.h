// The text model over a QScintilla edit control, through raw Scintilla messages with byte positions.
#pragma once

#include <QMetaObject>

#include "editor/SplitTextFinder.h"
#include "editor/TextModel.h"

class QsciScintillaBase;

// Does not own the control; the document window owns both and destroys the model first.
// The selection it reports and replaces never lies before LowestPosition(), even while the control
// has not yet moved its own selection after the mark (see EditControl).
class ScintillaTextModel : public TextModel {
public:
    explicit ScintillaTextModel(QsciScintillaBase& control);
    ~ScintillaTextModel() override;
    ScintillaTextModel(const ScintillaTextModel&) = delete;
    ScintillaTextModel& operator=(const ScintillaTextModel&) = delete;

    Selection GetSelection() const override;
    void ReplaceSelection(std::string_view text) override;
    void SetSelection(std::size_t from, std::size_t to, bool noScroll) override;
    bool IsModified() const override;
    std::string_view TextView() const override;
    void LoadText(std::string_view bytes) override;
    void SetSavePoint() override;

    // Loads straight into the control's buffer, with wrapping off while the text arrives.
    void BeginLoad(std::size_t expectedSize) override;
    void AppendLoad(std::string_view piece) override;
    void EndLoad() override;
    // The control's code page: UTF-8, or code page 0, which QScintilla shows and converts as Latin-1.
    void SetEncoding(orvane::TextEncoding encoding) override;
    orvane::TextEncoding Encoding() const override;
    // Found while the text loads; the control's end-of-line mode follows it, so that Enter and
    // paste write the document's kind of line break.
    orvane::LineEndings LineEndingKind() const override { return m_lineEndings; }
    // The control's end-of-line mode follows the kind given.
    void LoadNewText(orvane::LineEndings kind) override;

    bool CanUndo() const override;
    void Undo() override;
    bool CanRedo() const override;
    void Redo() override;
    bool CanPaste() const override;
    void Cut() override;
    void Copy() const override;
    void Paste() override;

    std::size_t Length() const override;
    std::size_t LineCount() const override;
    std::size_t LineFromPosition(std::size_t pos) const override;
    std::size_t PositionFromLine(std::size_t line) const override;
    std::size_t PositionAfter(std::size_t pos) const override;
    std::size_t PositionBefore(std::size_t pos) const override;
    std::size_t CaretPosition() const override;
    // Scintilla's range pointer: the gap moves only when the range spans it.
    std::string_view RangeView(std::size_t start, std::size_t end) const override;
    // Plain text: FindInText's rules over the text on both sides of the gap, read in place. Regular
    // expressions: Scintilla's own search (its built-in engine, with ( ) for groups), never the
    // C++11 engine, whose recursion per character overflows the stack on a long line.
    orvane::RangeMatch Find(const orvane::RangeSearch& search) const override;
    void ReplaceRange(std::size_t start, std::size_t end, std::string_view text) override;
    // Also keeps annotations hidden meanwhile (see the implementation).
    void BeginUndoGroup() override;
    void EndUndoGroup() override;

    void SelectAndShow(std::size_t from, std::size_t to) override;
    // Lines as shown: a wrapped line takes several lines of the screen.
    bool LineOnScreen(std::size_t line) const override;
    void ScrollLineToTop(std::size_t line) override;
    std::size_t TopLine() const override;

private:
    long Send(unsigned msg, unsigned long wParam = 0, long lParam = 0) const;
    long Send(unsigned msg, unsigned long wParam, const char* text) const;
    static unsigned long Position(std::size_t pos);
    // Makes Enter and paste write the line breaks of m_lineEndings.
    void ApplyEolMode();
    // One search of Scintilla's in from..to (backwards when to < from); the error of an invalid
    // expression is set in `match`.
    bool Search(const orvane::RangeSearch& search, std::size_t from, std::size_t to,
                orvane::RangeMatch& match) const;
    bool SearchBackwards(const orvane::RangeSearch& search, std::size_t from, std::size_t to,
                         orvane::RangeMatch& match) const;
    std::string Group(unsigned group, const orvane::RangeMatch& match) const;
    // A search of a regular expression every match of which holds `literal`, by Search or
    // SearchBackwards on the lines that hold it, found by scanning the text for it in place.
    bool SearchLinesWith(const std::string& literal, const orvane::RangeSearch& search, std::size_t from,
                         std::size_t to, orvane::RangeMatch& match) const;
    // The text as it lies on both sides of Scintilla's gap, without moving it.
    orvane::SplitText Parts() const;

    QsciScintillaBase& m_control;
    // Scintilla counts a text that undo or redo brought back to the save point as unmodified; the
    // document stays modified after any change until it is saved or loaded again.
    bool m_changedSinceSave = false;
    QMetaObject::Connection m_savePointLeft;
    QMetaObject::Connection m_modified;
    bool m_loading = false;  // BeginLoad to EndLoad: the changes are the load's, not edits
    orvane::LineEndingScanner m_loadedLineEndings;
    orvane::LineEndings m_lineEndings = orvane::LineEndings::Crlf;
    long m_wrapMode = 0;
    long m_annotations = 0;  // whether annotations showed before an undo group
};
