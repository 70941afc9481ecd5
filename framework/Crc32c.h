// CRC-32C (the Castagnoli polynomial) of bytes, taken in pieces: the checksum of journal records.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvane {

// The CRC-32C of bytes following earlier ones whose CRC-32C was `previous` (0 for none), so that
// Crc32c(b, Crc32c(a)) == Crc32c(a + b). Uses the processor's instruction where it has one.
std::uint32_t Crc32c(std::string_view bytes, std::uint32_t previous = 0);
// The same, always in software: the path every processor without the instruction takes.
std::uint32_t Crc32cPortable(std::string_view bytes, std::uint32_t previous = 0);

}  // namespace orvane
