// A hash of a file's bytes, taken in pieces as they are read or written.
#include "framework/ContentHash.h"

namespace orvane {
namespace {

constexpr std::uint64_t kPrime = 0x100000001b3;

}  // namespace

void ContentHash::Feed(std::string_view piece) {
    const auto* p = reinterpret_cast<const unsigned char*>(piece.data());
    std::size_t n = piece.size();
    // Up to the next multiple of 8, then whole groups of 8, then the rest: each byte always goes
    // to the lane of its position in the whole text.
    while (n > 0 && (m_length & 7) != 0) {
        auto& lane = m_lanes[m_length & 7];
        lane = (lane ^ *p++) * kPrime;
        ++m_length;
        --n;
    }
    for (; n >= 8; n -= 8, p += 8, m_length += 8)
        for (int i = 0; i < 8; ++i) m_lanes[i] = (m_lanes[i] ^ p[i]) * kPrime;
    for (; n > 0; --n, ++m_length) {
        auto& lane = m_lanes[m_length & 7];
        lane = (lane ^ *p++) * kPrime;
    }
}

std::uint64_t ContentHash::Value() const {
    std::uint64_t value = m_length * kPrime;
    for (std::uint64_t lane : m_lanes) {
        value = (value ^ lane ^ (lane >> 29)) * kPrime;
        value ^= value >> 32;
    }
    return value;
}

}  // namespace orvane
