// Fuzz target: the plain-text search over a text in two parts finds exactly what FindInText finds
// over the same bytes in one, wherever the parts join, from every position, each way.
#include <string_view>

#include "editor/SplitTextFinder.h"
#include "editor/TextFinder.h"
#include "fuzz/FuzzSupport.h"

using namespace orvane;

namespace {

constexpr std::size_t kLongest = 512;  // every start is tried: longer inputs add little

}  // namespace

// Input: an options byte (bit 0 match case, bit 1 whole word, bit 2 8-bit text), a byte giving the
// join's position (modulo the text's length plus one), then the pattern and the text, cut at the
// piece separator.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    std::string_view input = fuzz::AsText(data, size);
    const auto options = static_cast<unsigned char>(input[0]);
    const auto joinByte = static_cast<unsigned char>(input[1]);
    input.remove_prefix(2);
    const auto pieces = fuzz::SplitPieces(input, fuzz::kPieceSeparator);
    if (pieces.size() != 2 || pieces[0].empty() || pieces[1].size() > kLongest) return 0;
    const std::string_view pattern = pieces[0], text = pieces[1];
    const std::size_t joint = joinByte % (text.size() + 1);
    const SplitText parts{text.substr(0, joint), text.substr(joint)};
    const TextEncoding encoding = (options & 4) ? TextEncoding::Latin1 : TextEncoding::Utf8;
    RangeSearch search;
    search.pattern = pattern;
    search.matchCase = (options & 1) != 0;
    search.wholeWord = (options & 2) != 0;
    for (std::size_t from = 0; from <= text.size(); ++from)
        for (const std::size_t to : {text.size(), std::size_t{0}}) {
            search.from = from;
            search.to = to;
            const RangeMatch expected = FindInText(text, encoding, search);
            const RangeMatch found = FindPlainInParts(parts, encoding, search);
            FUZZ_CHECK(found.found == expected.found);
            FUZZ_CHECK(!found.found || (found.start == expected.start && found.end == expected.end));
        }
    return 0;
}
