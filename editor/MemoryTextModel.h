// A text model held in memory: the edit control's behaviour as plain logic, for tests and tools.
#pragma once

#include <string>
#include <vector>

#include "editor/TextModel.h"

// Owns its text, selection, undo history and modified flag. The clipboard is one string shared by
// all memory models of the process, like a desktop clipboard.
class MemoryTextModel : public TextModel {
public:
    explicit MemoryTextModel(std::string text = {}, Selection sel = {});

    Selection GetSelection() const override { return m_sel; }
    void ReplaceSelection(std::string_view text) override;
    void SetSelection(std::size_t from, std::size_t to, bool noScroll) override;
    bool IsModified() const override { return m_modified; }
    std::string_view TextView() const override { return m_text; }
    void LoadText(std::string_view bytes) override;
    void SetSavePoint() override { m_modified = false; }
    void SetEncoding(TextEncoding encoding) override { m_encoding = encoding; }
    TextEncoding Encoding() const override { return m_encoding; }

    bool CanUndo() const override { return !m_undo.empty(); }
    void Undo() override;
    bool CanPaste() const override { return !Clipboard().empty(); }
    void Cut() override;
    void Copy() const override;
    void Paste() override;

    // Whether the last selection change asked not to scroll, and how often the view scrolled to the caret.
    bool LastSelectionNoScroll() const { return m_lastNoScroll; }
    int ScrollCount() const { return m_scrolls; }

    static std::string& Clipboard();

private:
    struct Snapshot {
        std::string text;
        Selection sel;
    };
    std::string m_text;
    Selection m_sel;
    bool m_modified = false;
    TextEncoding m_encoding = TextEncoding::Utf8;
    bool m_lastNoScroll = false;
    int m_scrolls = 0;
    std::vector<Snapshot> m_undo;
};
