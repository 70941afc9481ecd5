// Fuzz target: a dialog edit's number text is read as the reference reading reads it, for the
// dialogs' ranges and for any bounds.
#include <cstring>
#include <iterator>

#include "framework/NumberText.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ReferenceNumber.h"

using namespace orvane;

namespace {

struct Range {
    long min, max;
};

// The ranges the dialogs' number fields use, with the bounds of the two field kinds.
constexpr Range kRanges[] = {{0, 65535}, {-32768, 32767}, {1, 7},    {0, 100},
                             {0, 500},   {1, 500},        {0, 1024}, {0, 4096}};

}  // namespace

// Input: one byte that picks a range, or past the table takes the next sixteen bytes as the bounds;
// the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view input = fuzz::AsText(data, size);
    const std::size_t pick = static_cast<std::uint8_t>(input.front()) % (std::size(kRanges) + 1);
    input.remove_prefix(1);
    Range range{};
    if (pick < std::size(kRanges)) {
        range = kRanges[pick];
    } else {
        if (input.size() < sizeof range.min + sizeof range.max) return 0;
        std::memcpy(&range.min, input.data(), sizeof range.min);
        std::memcpy(&range.max, input.data() + sizeof range.min, sizeof range.max);
        input.remove_prefix(sizeof range.min + sizeof range.max);
    }

    const NumberTextResult read = ReadNumberText(input, range.min, range.max);
    const NumberTextResult expected = fuzz::ReadWithFromChars(input, range.min, range.max);
    FUZZ_CHECK(read.error == expected.error);
    if (read.error == NumberTextError::None) {
        FUZZ_CHECK(read.value == expected.value);
        FUZZ_CHECK(read.value >= range.min && read.value <= range.max);
    }
    return 0;
}
