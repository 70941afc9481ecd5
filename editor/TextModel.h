// The edit control's text model: 8-bit text, a selection and a modified flag; positions are byte offsets.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "editor/LineEndings.h"
#include "framework/TextEncoding.h"

struct Selection {
    std::size_t start = 0, end = 0;
};

namespace orvane {

// One search of a text model between two positions, as the edit control's own search makes it.
struct RangeSearch {
    std::string_view pattern;  // bytes in the model's encoding; an empty pattern finds nothing
    bool matchCase = false;
    bool wholeWord = false;  // plain text only
    bool regularExpression = false;
    // Forwards when from <= to: the first match lying in from..to. Backwards otherwise: the last
    // match (the one that starts last) lying in to..from. Positions beyond the end count as the end.
    std::size_t from = 0, to = 0;
    // Bit n (0..9): the text of group n of a regular expression's match is wanted, 0 being the
    // whole match. Forward searches only.
    unsigned groups = 0;
};

struct RangeMatch {
    bool found = false;
    std::size_t start = 0, end = 0;
    // The texts of the groups asked for, by number (a group that took no part is empty); empty
    // when none was asked for.
    std::vector<std::string> groups;
    std::string error;  // not empty: the regular expression does not compile, for this reason
};

// Told of every change of a text model's bytes, as it happens: typing, pasting, undo and redo
// included, a load excepted (TextLoaded stands for it).
class TextEditListener {
public:
    virtual ~TextEditListener() = default;
    // start..start+removed of the text was replaced by inserted; either may be empty.
    virtual void TextEdited(std::size_t start, std::size_t removed, std::string_view inserted) = 0;
    // The whole text was replaced by a load (LoadText, BeginLoad to EndLoad, LoadNewText), and the
    // text is as loaded: not modified.
    virtual void TextLoaded() = 0;
};

}  // namespace orvane

// The view's window onto its edit control. The text is bytes, exactly as loaded, typed or inserted;
// nothing here converts line endings or encodings.
class TextModel {
public:
    virtual ~TextModel() = default;
    virtual Selection GetSelection() const = 0;
    // Replaces start..end with text; the caret then lies right after it, scrolled into view.
    virtual void ReplaceSelection(std::string_view text) = 0;
    // Positions beyond the end count as the end; the caret is at `to`.
    virtual void SetSelection(std::size_t from, std::size_t to, bool noScroll) = 0;
    virtual bool IsModified() const = 0;
    // The whole text without copying it: valid until the text next changes. Saving writes from it,
    // so that a large document is not copied once more on its way to the disk.
    virtual std::string_view TextView() const = 0;
    std::string GetText() const { return std::string(TextView()); }
    virtual void LoadText(
        std::string_view bytes) = 0;  // a file's whole text: clears undo and the modified flag
    virtual void SetSavePoint() = 0;  // the text as it is now is saved: not modified

    // A file's text in pieces, for large files: BeginLoad, AppendLoad for each piece, EndLoad. The
    // result is as LoadText of the pieces joined. The default collects them and calls LoadText.
    virtual void BeginLoad(std::size_t expectedSize);
    virtual void AppendLoad(std::string_view piece);
    virtual void EndLoad();

    // How the control shows the bytes and turns typed, pasted and copied text into bytes: UTF-8, or
    // one byte per character shown as Latin-1. Changing it changes none of the bytes. A model
    // that shows no text keeps to UTF-8.
    virtual void SetEncoding(orvane::TextEncoding encoding) { (void)encoding; }
    virtual orvane::TextEncoding Encoding() const { return orvane::TextEncoding::Utf8; }
    // The line-ending kind of the text last loaded (LoadText, or BeginLoad to EndLoad): what Enter
    // and paste write, and what the view's insertions turn "\r\n" into. Edits do not change it.
    virtual orvane::LineEndings LineEndingKind() const { return orvane::LineEndings::Crlf; }
    // Empties the text as LoadText of nothing does, for a new document whose line breaks are `kind`
    // (Crlf or Lf): LineEndingKind() gives it until the next load. A model that knows only "\r\n"
    // keeps it.
    virtual void LoadNewText(orvane::LineEndings kind) {
        (void)kind;
        LoadText({});
    }
    // The lowest position the caret, a selection or an insertion may take: after the byte-order
    // mark a UTF-8 text starts with, so that the mark stays first; 0 in any other text.
    std::size_t LowestPosition() const;

    // The standard editing commands of the control, each with its enabling test.
    virtual bool CanUndo() const { return false; }
    virtual void Undo() {}
    virtual bool CanRedo() const { return false; }
    virtual void Redo() {}
    virtual bool CanPaste() const { return false; }
    virtual void Cut() {}
    virtual void Copy() const {}
    virtual void Paste() {}

    // The number of bytes, found without reaching the text.
    virtual std::size_t Length() const = 0;
    // Lines as the control counts them: LF, CRLF and CR each end one, a text that ends with a line
    // break has one more (empty) line after it, and an empty text has one line. Lines from 0.
    virtual std::size_t LineCount() const = 0;
    virtual std::size_t LineFromPosition(std::size_t pos) const = 0;   // beyond the end: the last line
    virtual std::size_t PositionFromLine(std::size_t line) const = 0;  // beyond the last line: the end
    // One step of the caret: a CRLF pair and, in UTF-8, a well-formed character are one step, any
    // other byte is one. From beyond the end, either gives the end.
    virtual std::size_t PositionAfter(std::size_t pos) const = 0;
    virtual std::size_t PositionBefore(std::size_t pos) const = 0;
    // The end of the selection that moves with the caret (the selection can lie either way of it).
    virtual std::size_t CaretPosition() const = 0;
    // The bytes of start..end in place, valid until the text next changes: reading a part of a large
    // document this way copies nothing and leaves the rest of it where it is.
    virtual std::string_view RangeView(std::size_t start, std::size_t end) const = 0;

    // A search of the text: plain text or a regular expression (matches never span lines), and the
    // reason when the expression does not compile. It changes neither the text nor the selection.
    virtual orvane::RangeMatch Find(const orvane::RangeSearch& search) const = 0;
    // Replaces start..end (start <= end <= Length()) with text. The selection moves with the text
    // around it (a position inside the replaced bytes goes to their start); the view does not scroll.
    virtual void ReplaceRange(std::size_t start, std::size_t end, std::string_view text) = 0;
    // The edits between these two are one undo step. They do not nest. A model without undo
    // needs nothing here.
    virtual void BeginUndoGroup() {}
    virtual void EndUndoGroup() {}

    // Selects from..to with the caret at `to`, and scrolls so that the caret shows, and `from` too
    // where the window allows.
    virtual void SelectAndShow(std::size_t from, std::size_t to) { SetSelection(from, to, false); }
    // Whether a line shows on the screen, and scrolling it to the top of the screen. A model that
    // shows nothing has no screen to move.
    virtual bool LineOnScreen(std::size_t line) const {
        (void)line;
        return true;
    }
    virtual void ScrollLineToTop(std::size_t line) { (void)line; }
    // The line of the text at the top of the screen; a wrapped line counts as one line of the text.
    virtual std::size_t TopLine() const { return 0; }

    // One listener at most; null: none. It outlives its registration.
    void SetEditListener(orvane::TextEditListener* listener) { m_editListener = listener; }

protected:
    void NotifyEdited(std::size_t start, std::size_t removed, std::string_view inserted) const {
        if (m_editListener) m_editListener->TextEdited(start, removed, inserted);
    }
    void NotifyLoaded() const {
        if (m_editListener) m_editListener->TextLoaded();
    }

private:
    std::string m_loading;
    orvane::TextEditListener* m_editListener = nullptr;
};
