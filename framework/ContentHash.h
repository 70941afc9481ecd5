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
    // Eight lanes, one for each byte position modulo 8: each lane's multiplications wait on nothing
    // but that lane's, so the processor runs the eight side by side.
    std::array<std::uint64_t, 8> m_lanes = {
        0xcbf29ce484222325, 0x84222325cbf29ce4, 0x9e3779b97f4a7c15, 0x7f4a7c159e3779b9,
        0xc2b2ae3d27d4eb4f, 0x27d4eb4fc2b2ae3d, 0x165667b19e3779f9, 0x9e3779f9165667b1,
    };
    std::uint64_t m_length = 0;
};

}  // namespace orvane
