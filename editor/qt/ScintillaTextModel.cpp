// The text model over a QScintilla edit control.
#include "editor/qt/ScintillaTextModel.h"

#include <Qsci/qsciscintillabase.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

using SB = QsciScintillaBase;

namespace {
constexpr std::size_t kLoadSlack = std::size_t{1} << 20;
}

ScintillaTextModel::ScintillaTextModel(QsciScintillaBase& control) : m_control(control) {}

long ScintillaTextModel::Send(unsigned msg, unsigned long wParam, long lParam) const {
    return m_control.SendScintilla(msg, wParam, lParam);
}

long ScintillaTextModel::Send(unsigned msg, unsigned long wParam, const char* text) const {
    return m_control.SendScintilla(msg, wParam, text);
}

Selection ScintillaTextModel::GetSelection() const {
    return {static_cast<std::size_t>(Send(SB::SCI_GETSELECTIONSTART)),
            static_cast<std::size_t>(Send(SB::SCI_GETSELECTIONEND))};
}

void ScintillaTextModel::ReplaceSelection(std::string_view text) {
    const Selection sel = GetSelection();
    // One undo step for the replacement, as the user sees one action. The explicit length keeps
    // NUL bytes in the text.
    Send(SB::SCI_BEGINUNDOACTION);
    Send(SB::SCI_SETTARGETRANGE, sel.start, static_cast<long>(sel.end));
    Send(SB::SCI_REPLACETARGET, text.size(), text.data());
    Send(SB::SCI_ENDUNDOACTION);
    Send(SB::SCI_GOTOPOS, sel.start + text.size());
}

void ScintillaTextModel::SetSelection(std::size_t from, std::size_t to, bool noScroll) {
    const auto length = static_cast<std::size_t>(Send(SB::SCI_GETLENGTH));
    from = std::min(from, length);
    to = std::min(to, length);
    // An empty selection first, then the caret: neither scrolls, both notify the change as any
    // other, and no stretch between the old caret and the new anchor is ever selected (which
    // would copy it to the X primary selection and repaint it). The caret is at `to`.
    Send(SB::SCI_SETEMPTYSELECTION, from);
    if (to != from) Send(SB::SCI_SETCURRENTPOS, to);
    Send(SB::SCI_CHOOSECARETX);
    if (!noScroll) Send(SB::SCI_SCROLLCARET);
}

bool ScintillaTextModel::IsModified() const {
    return Send(SB::SCI_GETMODIFY) != 0;
}

// Scintilla closes its gap and hands out its buffer, which stays put until the next change.
std::string_view ScintillaTextModel::TextView() const {
    const auto length = static_cast<std::size_t>(Send(SB::SCI_GETLENGTH));
    const auto* bytes = reinterpret_cast<const char*>(Send(SB::SCI_GETCHARACTERPOINTER));
    return std::string_view(bytes, length);
}

void ScintillaTextModel::LoadText(std::string_view bytes) {
    BeginLoad(bytes.size());
    AppendLoad(bytes);
    EndLoad();
}

void ScintillaTextModel::BeginLoad(std::size_t expectedSize) {
    // Wrapping while the text arrives would lay out the whole document before the first paint;
    // with wrap off it is laid out afterwards, in the background. Undo collection off keeps a
    // second copy of the file out of the undo history.
    m_wrapMode = Send(SB::SCI_GETWRAPMODE);
    Send(SB::SCI_SETWRAPMODE, SB::SC_WRAP_NONE);
    Send(SB::SCI_SETUNDOCOLLECTION, 0);
    Send(SB::SCI_CLEARALL);
    // Room to spare: a buffer allocated to the byte would be copied whole on the first insertion.
    Send(SB::SCI_ALLOCATE, expectedSize + kLoadSlack);
}

void ScintillaTextModel::AppendLoad(std::string_view piece) {
    Send(SB::SCI_APPENDTEXT, piece.size(), piece.data());
}

void ScintillaTextModel::EndLoad() {
    Send(SB::SCI_SETUNDOCOLLECTION, 1);
    Send(SB::SCI_EMPTYUNDOBUFFER);
    Send(SB::SCI_SETSAVEPOINT);
    Send(SB::SCI_SETEMPTYSELECTION, 0);
    Send(SB::SCI_SCROLLCARET);
    Send(SB::SCI_SETWRAPMODE, static_cast<unsigned long>(m_wrapMode));
}

void ScintillaTextModel::SetEncoding(TextEncoding encoding) {
    Send(SB::SCI_SETCODEPAGE, encoding == TextEncoding::Utf8 ? SB::SC_CP_UTF8 : 0);
}

TextEncoding ScintillaTextModel::Encoding() const {
    return Send(SB::SCI_GETCODEPAGE) == SB::SC_CP_UTF8 ? TextEncoding::Utf8 : TextEncoding::Latin1;
}

void ScintillaTextModel::SetSavePoint() {
    Send(SB::SCI_SETSAVEPOINT);
}

bool ScintillaTextModel::CanUndo() const {
    return Send(SB::SCI_CANUNDO) != 0;
}
void ScintillaTextModel::Undo() {
    Send(SB::SCI_UNDO);
}
// Scintilla only knows whether the text may change; Paste also needs text on the clipboard.
bool ScintillaTextModel::CanPaste() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && Send(SB::SCI_CANPASTE) != 0;
}
void ScintillaTextModel::Cut() {
    Send(SB::SCI_CUT);
}
void ScintillaTextModel::Copy() const {
    Send(SB::SCI_COPY);
}
void ScintillaTextModel::Paste() {
    Send(SB::SCI_PASTE);
}
