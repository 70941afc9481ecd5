// The UTF-8 check: a table of lead bytes and a fast path over runs of ASCII.
#include "editor/Utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace orvane {
namespace {

// What a lead byte starts: how many continuation bytes follow, and the range of the first of them
// (the later ones are always 0x80..0xBF). The narrowed first ranges rule out overlong forms (E0,
// F0), surrogates (ED) and values above U+10FFFF (F4).
struct LeadRange {
    unsigned char first, last;
    int need;
    unsigned char low, high;
};

constexpr LeadRange kLeadRanges[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF}, {0xE1, 0xEC, 2, 0x80, 0xBF},
    {0xED, 0xED, 2, 0x80, 0x9F}, {0xEE, 0xEF, 2, 0x80, 0xBF}, {0xF0, 0xF0, 3, 0x90, 0xBF},
    {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F},
};

struct Lead {
    int need = 0;  // 0: the byte cannot start a character (C0, C1, F5..FF, continuation bytes)
    unsigned char low = 0, high = 0;
};

constexpr std::array<Lead, 256> MakeLeads() {
    std::array<Lead, 256> leads{};
    for (const LeadRange& range : kLeadRanges)
        for (int b = range.first; b <= range.last; ++b) leads[b] = {range.need, range.low, range.high};
    return leads;
}

constexpr std::array<Lead, 256> kLeads = MakeLeads();

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

}  // namespace

void Utf8Validator::Feed(std::string_view piece) {
    if (m_invalid) return;
    const auto* p = reinterpret_cast<const unsigned char*>(piece.data());
    const auto* const end = p + piece.size();
    while (p < end) {
        if (m_need > 0) {
            const unsigned char b = *p++;
            if (b < m_low || b > m_high) {
                m_invalid = true;
                return;
            }
            --m_need;
            m_low = 0x80;
            m_high = 0xBF;
            continue;
        }
        // Between characters: skip ASCII eight bytes at a time, as most markup is.
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (word & kHighBits) break;
            p += 8;
        }
        if (p == end) break;
        const unsigned char b = *p++;
        if (b < 0x80) continue;
        const Lead& lead = kLeads[b];
        if (lead.need == 0) {
            m_invalid = true;
            return;
        }
        m_need = lead.need;
        m_low = lead.low;
        m_high = lead.high;
    }
}

bool IsValidUtf8(std::string_view bytes) {
    Utf8Validator validator;
    validator.Feed(bytes);
    return validator.IsValid();
}

std::size_t Utf8CharacterAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    if (byte(0) < 0x80) return 1;
    const Lead& lead = kLeads[byte(0)];
    const auto length = static_cast<std::size_t>(lead.need) + 1;
    if (lead.need == 0 || text.size() - pos < length) return 0;
    if (byte(1) < lead.low || byte(1) > lead.high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    char32_t value = byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3F);
    const bool nonCharacter = (value >= 0xFDD0 && value <= 0xFDEF) || (value & 0xFFFE) == 0xFFFE;
    return nonCharacter ? 0 : length;
}

std::size_t LeadingMarkLength(std::string_view start, TextEncoding encoding) {
    const bool marked = encoding == TextEncoding::Utf8 && start.starts_with(kUtf8ByteOrderMark);
    return marked ? kUtf8ByteOrderMark.size() : 0;
}

}  // namespace orvane
