// Plain-text search over a text held in two parts, scanned in place.
#include "editor/SplitTextFinder.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "editor/TextFinder.h"
#include "editor/TextPositions.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvane {

std::string_view SplitText::Piece(std::size_t from, std::size_t to, char* buffer) const {
    const std::size_t joint = front.size();
    if (to <= joint) return front.substr(from, to - from);
    if (from >= joint) return back.substr(from - joint, to - from);
    std::memcpy(buffer, front.data() + from, joint - from);
    std::memcpy(buffer + (joint - from), back.data(), to - joint);
    return {buffer, to - from};
}

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// How far from a position the bytes reach that decide whether a character starts there and the
// classes of the characters on either side: a UTF-8 character is at most four bytes, and the
// search for its lead byte reads one more before it.
constexpr std::size_t kReach = 8;

// The bytes around a position, in one piece, and where the position lies in them.
struct Around {
    char buffer[2 * kReach];
    std::string_view bytes;
    std::size_t at = 0;

    Around(const SplitText& text, std::size_t pos) {
        const std::size_t from = pos > kReach ? pos - kReach : 0;
        bytes = text.Piece(from, std::min(text.size(), pos + kReach), buffer);
        at = pos - from;
    }
};

std::size_t OutsideAt(const SplitText& text, std::size_t pos, bool forwards, TextEncoding encoding) {
    const Around around(text, pos);
    return pos - around.at + OutsideCharacter(around.bytes, around.at, forwards, false, encoding);
}

unsigned char FoldAscii(unsigned char b) {
    return b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b - 'A' + 'a') : b;
}

// The pattern as the bytes are compared with it: folded when case does not matter, and the two
// bytes its first one matches (the same twice for anything but a letter without match case).
struct Needle {
    std::string bytes;
    bool matchCase = false;
    unsigned char first = 0, firstOther = 0;

    Needle(std::string_view pattern, bool matchCase_) : bytes(pattern), matchCase(matchCase_) {
        if (!matchCase)
            for (char& c : bytes) c = static_cast<char>(FoldAscii(static_cast<unsigned char>(c)));
        first = firstOther = static_cast<unsigned char>(bytes[0]);
        if (!matchCase && first >= 'a' && first <= 'z')
            firstOther = static_cast<unsigned char>(first - 'a' + 'A');
    }

    // Whether the bytes after the first one at `at` match the rest of the pattern.
    bool RestAt(const char* at) const {
        if (matchCase) return std::memcmp(at + 1, bytes.data() + 1, bytes.size() - 1) == 0;
        for (std::size_t i = 1; i < bytes.size(); ++i)
            if (FoldAscii(static_cast<unsigned char>(at[i])) != static_cast<unsigned char>(bytes[i]))
                return false;
        return true;
    }
};

// The first (forwards) or last position in first..last of `hay` that holds byte a or b; kNone
// when there is none. Sixteen bytes at a time where the processor allows.
std::size_t FindByte(std::string_view hay, std::size_t first, std::size_t last, unsigned char a,
                     unsigned char b, bool forwards) {
    const char* const data = hay.data();
    const char* const begin = data + first;
    const char* const end = data + last + 1;
    if (a == b) {
        const void* found = forwards ? std::memchr(begin, a, static_cast<std::size_t>(end - begin))
                                     : memrchr(begin, a, static_cast<std::size_t>(end - begin));
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : kNone;
    }
    auto holds = [a, b](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u == a || u == b;
    };
#if defined(__SSE2__)
    const __m128i wantA = _mm_set1_epi8(static_cast<char>(a)), wantB = _mm_set1_epi8(static_cast<char>(b));
    auto mask = [&](const char* at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, wantA), _mm_cmpeq_epi8(v, wantB))));
    };
#endif
    if (forwards) {
        const char* at = begin;
#if defined(__SSE2__)
        for (; end - at >= 16; at += 16)
            if (const unsigned m = mask(at)) return static_cast<std::size_t>(at - data) + __builtin_ctz(m);
#endif
        for (; at < end; ++at)
            if (holds(*at)) return static_cast<std::size_t>(at - data);
        return kNone;
    }
    const char* at = end;
#if defined(__SSE2__)
    for (; at - begin >= 16; at -= 16)
        if (const unsigned m = mask(at - 16))
            return static_cast<std::size_t>(at - 16 - data) + 31 - __builtin_clz(m);
#endif
    for (; at > begin; --at)
        if (holds(at[-1])) return static_cast<std::size_t>(at - 1 - data);
    return kNone;
}

// Whether a match of the pattern's bytes at pos..end is one by the rules of FindInText: it starts
// a character, ends one when case does not matter in UTF-8, and is a whole word when asked.
bool Accepted(const SplitText& text, TextEncoding encoding, const RangeSearch& search, std::size_t pos,
              std::size_t end) {
    const bool utf8 = encoding == TextEncoding::Utf8;
    if (!utf8 && !search.wholeWord) return true;
    const Around start(text, pos), after(text, end);
    if (utf8 && OutsideCharacter(start.bytes, start.at, true, false, encoding) != start.at) return false;
    if (utf8 && !search.matchCase &&
        OutsideCharacter(after.bytes, after.at, true, false, encoding) != after.at)
        return false;
    return !search.wholeWord || (IsWordStartAt(start.bytes, start.at) && IsWordEndAt(after.bytes, after.at));
}

}  // namespace

RangeMatch FindPlainInParts(const SplitText& text, TextEncoding encoding, const RangeSearch& search) {
    RangeMatch result;
    if (search.pattern.empty() || search.regularExpression) return result;
    const std::size_t size = text.size(), length = search.pattern.size();
    const std::size_t from = std::min(search.from, size), to = std::min(search.to, size);
    const bool forwards = from <= to;
    const std::size_t start = OutsideAt(text, from, forwards, encoding);
    const std::size_t bound = OutsideAt(text, to, forwards, encoding);
    // A match lies between the two: the positions it may start at are lowest..highest.
    const std::size_t lowest = forwards ? start : bound, limit = forwards ? bound : start;
    if (limit < length || lowest > limit - length) return result;
    const std::size_t highest = limit - length;
    const Needle needle(search.pattern, search.matchCase);

    // The nearest match among the starts first..last (clipped to lowest..highest) in hay, whose
    // first byte lies at `base`; kNone when there is none.
    auto scan = [&](std::string_view hay, std::size_t base, std::size_t first, std::size_t last) {
        first = std::max(first, lowest);
        last = std::min(last, highest);
        while (first <= last && last != kNone) {
            const std::size_t at =
                FindByte(hay, first - base, last - base, needle.first, needle.firstOther, forwards);
            if (at == kNone) return kNone;
            const std::size_t pos = base + at;
            if (needle.RestAt(hay.data() + at) && Accepted(text, encoding, search, pos, pos + length))
                return pos;
            if (forwards)
                first = pos + 1;
            else if (pos == 0)
                return kNone;
            else
                last = pos - 1;
        }
        return kNone;
    };
    // Matches in the front part, across the join, and in the back part, in the search's order.
    const std::size_t joint = text.front.size();
    auto inFront = [&] { return joint >= length ? scan(text.front, 0, 0, joint - length) : kNone; };
    auto acrossJoint = [&] {
        if (length < 2 || joint == 0 || joint >= size) return kNone;
        const std::size_t first = joint >= length - 1 ? joint - (length - 1) : 0;
        const std::size_t last = std::min(size, joint + length - 1);
        std::string buffer(last - first, '\0');
        const std::string_view bridge = text.Piece(first, last, buffer.data());
        // Only the starts before the join: the others lie wholly in the back part.
        return bridge.size() >= length ? scan(bridge, first, first, std::min(joint - 1, last - length))
                                       : kNone;
    };
    auto inBack = [&] {
        return size - joint >= length ? scan(text.back, joint, joint, size - length) : kNone;
    };
    std::size_t pos = kNone;
    if (forwards) {
        if ((pos = inFront()) == kNone && (pos = acrossJoint()) == kNone) pos = inBack();
    } else {
        if ((pos = inBack()) == kNone && (pos = acrossJoint()) == kNone) pos = inFront();
    }
    if (pos == kNone) return result;
    result.found = true;
    result.start = pos;
    result.end = pos + length;
    return result;
}

}  // namespace orvane
