// A text in pieces of bounded size: edits cost their piece.
#include "framework/ChunkedText.h"

#include <algorithm>
#include <iterator>

namespace orvane {

ChunkedText::ChunkedText(std::string_view text, std::size_t pieceSize)
    : m_pieceSize(std::max<std::size_t>(pieceSize, 1)), m_size(text.size()) {
    m_pieces.reserve(text.size() / m_pieceSize + 1);
    for (std::size_t at = 0; at < text.size(); at += m_pieceSize)
        m_pieces.emplace_back(text.substr(at, m_pieceSize));
}

std::size_t ChunkedText::Find(std::uint64_t pos, std::uint64_t& pieceStart) {
    std::size_t i = m_cached < m_pieces.size() ? m_cached : 0;
    std::uint64_t start = m_cached < m_pieces.size() ? m_cachedStart : 0;
    while (pos < start) start -= m_pieces[--i].size();
    while (i + 1 < m_pieces.size() && pos >= start + m_pieces[i].size()) start += m_pieces[i++].size();
    m_cached = i;
    m_cachedStart = start;
    pieceStart = start;
    return i;
}

void ChunkedText::SplitIfLarge(std::size_t index) {
    if (m_pieces[index].size() <= 2 * m_pieceSize) return;
    std::string whole = std::move(m_pieces[index]);
    std::vector<std::string> parts;
    for (std::size_t at = 0; at < whole.size(); at += m_pieceSize)
        parts.emplace_back(whole.substr(at, m_pieceSize));
    m_pieces[index] = std::move(parts.front());
    m_pieces.insert(m_pieces.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                    std::make_move_iterator(parts.begin() + 1), std::make_move_iterator(parts.end()));
}

void ChunkedText::Replace(std::uint64_t start, std::uint64_t removed, std::string_view inserted) {
    if (removed == 0 && inserted.empty()) return;
    if (m_pieces.empty()) m_pieces.emplace_back();
    std::uint64_t pieceStart = 0;
    std::size_t i = Find(start, pieceStart);
    std::size_t local = static_cast<std::size_t>(start - pieceStart);
    const std::uint64_t asked = removed;
    // Removal: the rest of this piece, then whole pieces, then the head of the last one. An emptied
    // piece goes, except the one the insertion lands in.
    while (removed > 0 && i < m_pieces.size()) {
        std::string& piece = m_pieces[i];
        const std::size_t n =
            static_cast<std::size_t>(std::min<std::uint64_t>(removed, piece.size() - local));
        piece.erase(local, n);
        removed -= n;
        if (removed == 0) break;
        if (piece.empty()) {
            m_pieces.erase(m_pieces.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            pieceStart += piece.size();
            ++i;
            local = 0;
        }
    }
    m_size -= asked - removed;
    // Only a removal past the end (which callers never ask) leaves i past the pieces.
    if (i == m_pieces.size()) {
        m_pieces.emplace_back();
        local = 0;
    }
    m_pieces[i].insert(local, inserted);
    m_size += inserted.size();
    if (m_pieces[i].empty() && m_pieces.size() > 1) {
        m_pieces.erase(m_pieces.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
        SplitIfLarge(i);
    }
    // Pieces before i are untouched, so the piece now at i (if any) starts at pieceStart.
    m_cached = i < m_pieces.size() ? i : 0;
    m_cachedStart = i < m_pieces.size() ? pieceStart : 0;
}

std::string ChunkedText::Take() {
    std::string text;
    text.reserve(static_cast<std::size_t>(m_size));
    for (const std::string& piece : m_pieces) text += piece;
    m_pieces.clear();
    m_size = 0;
    m_cached = 0;
    m_cachedStart = 0;
    return text;
}

}  // namespace orvane
