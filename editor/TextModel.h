// The edit control's text model: 8-bit text, a selection and a modified flag; positions are byte offsets.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/TextEncoding.h"

struct Selection {
    std::size_t start = 0, end = 0;
};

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
    virtual void SetEncoding(TextEncoding encoding) { (void)encoding; }
    virtual TextEncoding Encoding() const { return TextEncoding::Utf8; }

    // The standard editing commands of the control, each with its enabling test.
    virtual bool CanUndo() const { return false; }
    virtual void Undo() {}
    virtual bool CanPaste() const { return false; }
    virtual void Cut() {}
    virtual void Copy() const {}
    virtual void Paste() {}

private:
    std::string m_loading;
};
