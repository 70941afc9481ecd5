// A hash of a file's bytes, taken in pieces as they are read or written.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvane {

// Tells whether two byte strings differ, cheaply enough to run over every byte of a document as it
// loads. The same bytes give the same value however they are cut into pieces. Not for anything an
// adversary chooses: only to see whether a file on disk still holds what was loaded.
class ContentHash {
public:
    void Feed(std::string_view piece);
    std::uint64_t Value() const;

    static std::uint64_t Of(std::string_view bytes) {
        ContentHash hash;
        hash.Feed(bytes);
        return hash.Value();
    }

private:
    // Words of 8 bytes go to four lanes in turn: each lane's multiplications wait on nothing but
    // that lane's, so the processor runs the four side by side.
    std::array<std::uint64_t, 4> m_lanes = {0x243f6a8885a308d3, 0x13198a2e03707344, 0xa4093822299f31d0,
                                            0x082efa98ec4e6c89};
    std::uint64_t m_partial = 0;  // the bytes of the last, unfinished word
    std::uint64_t m_length = 0;
};

}  // namespace orvane
