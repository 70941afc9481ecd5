// A hash of a file's bytes, taken in pieces as they are read or written.
#include "framework/ContentHash.h"

#include <cstring>

namespace orvane {
namespace {

constexpr std::uint64_t kPrime = 0x9e3779b97f4a7c15;

// One step of a lane: every bit of the word and of the lane reaches every bit above it through the
// multiplication, and the high bits come back down through the shift. Each part is a bijection, so
// two words that differ always leave the lane different.
std::uint64_t Step(std::uint64_t lane, std::uint64_t word) {
    lane = (lane ^ word) * kPrime;
    return lane ^ (lane >> 29);
}

}  // namespace

void ContentHash::Feed(std::string_view piece) {
    const auto* p = reinterpret_cast<const unsigned char*>(piece.data());
    std::size_t n = piece.size();
    // A word begun by the last piece is completed first: each word of 8 bytes is taken at its
    // place in the whole text, however the pieces fall.
    while (n > 0 && (m_length & 7) != 0) {
        m_partial |= std::uint64_t{*p++} << (8 * (m_length & 7));
        ++m_length;
        --n;
        if ((m_length & 7) == 0) {
            auto& lane = m_lanes[(m_length / 8 - 1) & 3];
            lane = Step(lane, m_partial);
            m_partial = 0;
        }
    }
    if (n >= 8) {
        // The lanes in locals: stores through the byte pointer could alias the members.
        std::array<std::uint64_t, 4> lanes = m_lanes;
        std::uint64_t word = m_length / 8;
        for (; n >= 8; n -= 8, p += 8, ++word) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            lanes[word & 3] = Step(lanes[word & 3], w);
        }
        m_lanes = lanes;
        m_length = word * 8;
    }
    for (; n > 0; --n, ++m_length) m_partial |= std::uint64_t{*p++} << (8 * (m_length & 7));
}

std::uint64_t ContentHash::Value() const {
    // The length tells apart texts that differ only in NUL bytes at the end.
    std::uint64_t value = Step(m_length, m_partial);
    for (std::uint64_t lane : m_lanes) value = Step(value, lane);
    return Step(value, 0);
}

}  // namespace orvane
