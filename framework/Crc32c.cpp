// CRC-32C: eight table lookups per word in software, or the SSE4.2 instruction where the processor
// has it.
#include "framework/Crc32c.h"

#include <array>
#include <bit>
#include <cstring>

namespace orvane {

namespace {

// Computes the checksum by advancing a 32-bit register over the bytes, eight at a time and then
// singly. The public functions invert the register on entry and on exit, so a `previous` of 0
// starts it at all ones and an earlier result resumes it where it stopped. Software and Hardware
// must give the same register for the same bytes, because Crc32c picks between them by processor.
constexpr std::uint32_t kPolynomial = 0x82f63b78;  // reflected

using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Tables MakeTables() {
    Tables tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t crc = i;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) ? kPolynomial : 0);
        tables[0][i] = crc;
    }
    // Table t holds what a byte does to the register once t zero bytes have followed it, so each
    // table is the one before advanced by one zero byte.
    for (std::uint32_t i = 0; i < 256; ++i)
        for (std::size_t t = 1; t < 8; ++t)
            tables[t][i] = (tables[t - 1][i] >> 8) ^ tables[0][tables[t - 1][i] & 0xff];
    return tables;
}

constexpr Tables kTables = MakeTables();

std::uint32_t Software(std::uint32_t crc, const unsigned char* p, std::size_t n) {
    while (n >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        // The lookups below expect the first byte in memory in the lowest bits.
        if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
        word ^= crc;
        // The first byte has seven more behind it in the word and so uses table 7; the last has
        // none and uses table 0.
        crc = kTables[7][word & 0xff] ^ kTables[6][(word >> 8) & 0xff] ^ kTables[5][(word >> 16) & 0xff] ^
              kTables[4][(word >> 24) & 0xff] ^ kTables[3][(word >> 32) & 0xff] ^
              kTables[2][(word >> 40) & 0xff] ^ kTables[1][(word >> 48) & 0xff] ^ kTables[0][word >> 56];
        p += 8;
        n -= 8;
    }
    while (n--) crc = (crc >> 8) ^ kTables[0][(crc ^ *p++) & 0xff];
    return crc;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("sse4.2"))) std::uint32_t Hardware(std::uint32_t crc, const unsigned char* p,
                                                         std::size_t n) {
    std::uint64_t wide = crc;
    while (n >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        wide = __builtin_ia32_crc32di(wide, word);
        p += 8;
        n -= 8;
    }
    // The instruction leaves the upper half zero, so narrowing loses nothing.
    crc = static_cast<std::uint32_t>(wide);
    while (n--) crc = __builtin_ia32_crc32qi(crc, *p++);
    return crc;
}

// Still false if another static initializer calls Crc32c before this one has run; that call takes
// the software path, with the same result.
const bool kHasHardware = __builtin_cpu_supports("sse4.2");
#endif

}  // namespace

std::uint32_t Crc32c(std::string_view bytes, std::uint32_t previous) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::uint32_t crc = ~previous;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (kHasHardware) return ~Hardware(crc, p, bytes.size());
#endif
    return ~Software(crc, p, bytes.size());
}

std::uint32_t Crc32cPortable(std::string_view bytes, std::uint32_t previous) {
    return ~Software(~previous, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

}  // namespace orvane
