// Fuzz target: the stored window placement text is read as sscanf reads it, and a record read,
// written and read again stays the same record in at most 67 characters.
#include <cstdio>
#include <string>

#include "framework/WindowPlacement.h"
#include "fuzz/FuzzSupport.h"

using namespace orvane;

namespace {

// What the C library's sscanf makes of the text (up to its first NUL), fields kept in 16 bits as the
// record keeps them; nothing when fewer than ten fields are converted.
std::optional<WindowPlacement> ScanWithSscanf(const std::string& text) {
    unsigned u[2];
    int d[8];
    const int n = std::sscanf(text.c_str(), "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", &u[0], &u[1], &d[0], &d[1],
                              &d[2], &d[3], &d[4], &d[5], &d[6], &d[7]);
    if (n != 10) return std::nullopt;
    const auto s = [&](int i) { return static_cast<std::int16_t>(d[i]); };
    WindowPlacement p;
    p.flags = static_cast<std::uint16_t>(u[0]);
    p.showCmd = static_cast<std::uint16_t>(u[1]);
    p.minX = s(0), p.minY = s(1), p.maxX = s(2), p.maxY = s(3);
    p.left = s(4), p.top = s(5), p.right = s(6), p.bottom = s(7);
    return p;
}

// The C library converts through a 64-bit long and holds larger numbers at its limit, where the
// record keeps them modulo 2^16: the two agree while no number has more than 18 digits.
bool FitsTheCLibrary(std::string_view text) {
    std::size_t run = 0;
    for (const char c : text) {
        run = c >= '0' && c <= '9' ? run + 1 : 0;
        if (run > 18) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::AsText(data, size));
    const std::optional<WindowPlacement> read = ParseWindowPlacement(text);
    if (FitsTheCLibrary(text)) FUZZ_CHECK(read == ScanWithSscanf(text));

    if (!read) return 0;

    // Text after the tenth number is never read: more numbers after it change nothing.
    FUZZ_CHECK(ParseWindowPlacement(text + ",1,2,3,4,5,6,7,8,9,10,11") == read);

    FUZZ_CHECK(read->length == kPlacementLength);
    const std::string written = FormatWindowPlacement(*read);
    FUZZ_CHECK(written.size() <= kPlacementTextMax);
    const std::optional<WindowPlacement> again = ParseWindowPlacement(written);
    FUZZ_CHECK(again == read);
    FUZZ_CHECK(FormatWindowPlacement(*again) == written);
    // A stored text followed by another record still reads as the first.
    FUZZ_CHECK(ParseWindowPlacement(written + "," + written) == read);
    return 0;
}
