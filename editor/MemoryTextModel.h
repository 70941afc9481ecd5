// A text model held in memory: the edit control's behaviour as plain logic, for tests and tools.
#pragma once

#include <string>
#include <vector>

#include "editor/TextModel.h"

// Owns its text, selection, undo history and modified flag. Like the edit control, it keeps the
// selection and every replacement of it at or after LowestPosition(). The clipboard is one string shared by
// all memory models of the process, like a desktop clipboard. It shows nothing: it has no screen
// to scroll, and only counts how often the view would have scrolled.
// Searches are those of FindInText: plain text exactly as the edit control finds it, and regular
// expressions of the control's syntax but for two points, back-references in the expression
// (\1 to \9), refused as not valid, and ? after a set, at most one byte (see LineRegex).
// Every edit copies the text for its undo step and moves the bytes after it: this is a model for
// tests and tools, not for large documents.
class MemoryTextModel : public TextModel {
public:
    explicit MemoryTextModel(std::string text = {}, Selection sel = {});

    Selection GetSelection() const override;
    void ReplaceSelection(std::string_view text) override;
    void SetSelection(std::size_t from, std::size_t to, bool noScroll) override;
    bool IsModified() const override { return m_modified; }
    std::string_view TextView() const override { return m_text; }
    void LoadText(std::string_view bytes) override;
    void SetSavePoint() override { m_modified = false; }
    void SetEncoding(orvane::TextEncoding encoding) override { m_encoding = encoding; }
    orvane::TextEncoding Encoding() const override { return m_encoding; }
    // Found by LoadText; the text given to the constructor is not a loaded file and leaves Crlf.
    orvane::LineEndings LineEndingKind() const override { return m_lineEndings; }
    void LoadNewText(orvane::LineEndings kind) override;

    bool CanUndo() const override { return !m_undo.empty(); }
    void Undo() override;
    bool CanRedo() const override { return !m_redo.empty(); }
    void Redo() override;
    bool CanPaste() const override { return !Clipboard().empty(); }
    void Cut() override;
    void Copy() const override;
    void Paste() override;

    std::size_t Length() const override { return m_text.size(); }
    std::size_t LineCount() const override;
    std::size_t LineFromPosition(std::size_t pos) const override;
    std::size_t PositionFromLine(std::size_t line) const override;
    std::size_t PositionAfter(std::size_t pos) const override;
    std::size_t PositionBefore(std::size_t pos) const override;
    std::size_t CaretPosition() const override { return m_caret; }
    std::string_view RangeView(std::size_t start, std::size_t end) const override;
    orvane::RangeMatch Find(const orvane::RangeSearch& search) const override;
    void ReplaceRange(std::size_t start, std::size_t end, std::string_view text) override;
    void BeginUndoGroup() override;
    void EndUndoGroup() override { m_grouping = m_grouped = false; }
    // The screen this model stands for shows every line; its top is the line last scrolled to it.
    void ScrollLineToTop(std::size_t line) override { m_topLine = line; }
    std::size_t TopLine() const override { return m_topLine; }

    // Whether the last selection change asked not to scroll, and how often the view scrolled to the caret.
    bool LastSelectionNoScroll() const { return m_lastNoScroll; }
    int ScrollCount() const { return m_scrolls; }

    static std::string& Clipboard();

private:
    struct Snapshot {
        std::string text;
        std::size_t anchor, caret;
    };
    // Keeps the text as it is for Undo: once for all the edits of a group.
    void KeepForUndo();
    void Step(std::vector<Snapshot>& from, std::vector<Snapshot>& to);

    std::string m_text;
    std::size_t m_anchor = 0, m_caret = 0;  // the selection's fixed end and the caret
    bool m_modified = false;                // set by every change, an undo or a redo included
    orvane::TextEncoding m_encoding = orvane::TextEncoding::Utf8;
    orvane::LineEndings m_lineEndings = orvane::LineEndings::Crlf;
    bool m_lastNoScroll = false;
    int m_scrolls = 0;
    std::size_t m_topLine = 0;
    std::vector<Snapshot> m_undo;
    std::vector<Snapshot> m_redo;                // the steps undone since the last edit, the latest last
    bool m_grouping = false, m_grouped = false;  // inside a group; its undo step is kept
};
