// The text model over a QScintilla edit control, through raw Scintilla messages with byte positions.
#pragma once

#include "editor/TextModel.h"

class QsciScintillaBase;

// Does not own the control; the document window owns both and destroys the model first.
class ScintillaTextModel : public TextModel {
public:
    explicit ScintillaTextModel(QsciScintillaBase& control);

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
    void SetEncoding(TextEncoding encoding) override;
    TextEncoding Encoding() const override;

    bool CanUndo() const override;
    void Undo() override;
    bool CanPaste() const override;
    void Cut() override;
    void Copy() const override;
    void Paste() override;

private:
    long Send(unsigned msg, unsigned long wParam = 0, long lParam = 0) const;
    long Send(unsigned msg, unsigned long wParam, const char* text) const;

    QsciScintillaBase& m_control;
    long m_wrapMode = 0;
};
