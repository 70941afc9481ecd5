// A text held in pieces of bounded size, so that an edit anywhere costs the piece it lands in and
// not the whole text: the journal's replay applies tens of thousands of scattered edits with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Owns its pieces. Remembers the last piece an edit landed in, so that edits near each other (as
// typing makes them) find their place without walking the pieces from the start.
class ChunkedText {
public:
    ChunkedText() = default;
    // pieceSize: tests give small ones, to have edits cross many pieces.
    explicit ChunkedText(std::string_view text, std::size_t pieceSize = kPieceSize);

    std::uint64_t Size() const { return m_size; }
    // start..start+removed is replaced by inserted; start + removed must be within the text.
    void Replace(std::uint64_t start, std::uint64_t removed, std::string_view inserted);
    // The whole text; leaves this empty.
    std::string Take();

    // A piece is split when it grows past twice this: small enough that an insertion moves little,
    // large enough that finding the piece walks few.
    static constexpr std::size_t kPieceSize = 16 * 1024;

private:
    // The piece holding position pos (the last one when pos is the end), and where it starts.
    std::size_t Find(std::uint64_t pos, std::uint64_t& pieceStart);
    void SplitIfLarge(std::size_t index);

    std::vector<std::string> m_pieces;
    std::size_t m_pieceSize = kPieceSize;
    std::uint64_t m_size = 0;
    std::size_t m_cached = 0;  // a piece index, and where that piece starts
    std::uint64_t m_cachedStart = 0;
};

}  // namespace orvane
