// A text model held in memory.
#include "editor/MemoryTextModel.h"

#include <algorithm>

MemoryTextModel::MemoryTextModel(std::string text, Selection sel) : m_text(std::move(text)) {
    SetSelection(sel.start, sel.end, true);
}

void MemoryTextModel::ReplaceSelection(std::string_view text) {
    m_undo.push_back({m_text, m_sel});
    m_text.replace(m_sel.start, m_sel.end - m_sel.start, text);
    m_sel.start = m_sel.end = m_sel.start + text.size();
    m_modified = true;
    ++m_scrolls;
}

void MemoryTextModel::SetSelection(std::size_t from, std::size_t to, bool noScroll) {
    from = std::min(from, m_text.size());
    to = std::min(to, m_text.size());
    m_sel = {std::min(from, to), std::max(from, to)};
    m_lastNoScroll = noScroll;
    if (!noScroll) ++m_scrolls;
}

void MemoryTextModel::LoadText(std::string_view bytes) {
    m_text.assign(bytes);
    m_sel = {};
    m_undo.clear();
    m_modified = false;
}

void MemoryTextModel::Undo() {
    if (m_undo.empty()) return;
    m_text = std::move(m_undo.back().text);
    m_sel = m_undo.back().sel;
    m_undo.pop_back();
    m_modified = true;
}

void MemoryTextModel::Cut() {
    if (m_sel.start == m_sel.end) return;
    Copy();
    ReplaceSelection({});
}

void MemoryTextModel::Copy() const {
    if (m_sel.start != m_sel.end) Clipboard() = m_text.substr(m_sel.start, m_sel.end - m_sel.start);
}

void MemoryTextModel::Paste() {
    if (CanPaste()) ReplaceSelection(Clipboard());
}

std::string& MemoryTextModel::Clipboard() {
    static std::string clipboard;
    return clipboard;
}
