// Fuzz target: the tag logic at every position of any text, read whole or within a small reach:
// a match is a tag of the other kind with the same name, and every range lies in the text.
#include <algorithm>
#include <string>

#include "editor/HtmlTagScanner.h"
#include "editor/MemoryTextModel.h"
#include "editor/TagMatching.h"
#include "fuzz/FuzzSupport.h"

using namespace orvane;

namespace {

constexpr std::size_t kLongest = 4096;  // every position is tried: longer inputs add little

void CheckTag(const std::string& text, const TagAtPosition& at, std::size_t pos, TagPlace place) {
    if (!at.found) {
        FUZZ_CHECK(!at.matched && !at.elementKnown);
        return;
    }
    FUZZ_CHECK(at.tag.start <= pos && pos <= (place == TagPlace::Name ? at.tag.nameEnd : at.tag.stop));
    FUZZ_CHECK(at.tag.stop <= text.size());
    if (at.matched) {
        FUZZ_CHECK(at.match.isEnd != at.tag.isEnd);
        FUZZ_CHECK(SameNameInAnyCase(text.substr(at.tag.nameStart, at.tag.nameEnd - at.tag.nameStart),
                                     text.substr(at.match.nameStart, at.match.nameEnd - at.match.nameStart)));
    }
    if (at.elementKnown) FUZZ_CHECK(at.elementStart <= at.elementEnd && at.elementEnd <= text.size());
}

}  // namespace

// Input: one byte whose low bit picks a reach of 8 bytes (else the whole text); the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view input = fuzz::AsText(data, size);
    const std::size_t reach = (input.front() & 1) ? 8 : kTagReach;
    input.remove_prefix(1);
    if (input.size() > kLongest) return 0;
    const std::string text(input);
    const MemoryTextModel model(text);
    for (std::size_t pos = 0; pos <= text.size(); ++pos) {
        for (TagPlace place : {TagPlace::Name, TagPlace::Anywhere})
            CheckTag(text, FindTagAt(model, pos, place, reach), pos, place);
        const std::size_t to = std::min(pos + 3, text.size());
        const TextRange range = ElementToSelect(model, pos, to, reach);
        if (range.found) FUZZ_CHECK(range.start <= pos && to <= range.end && range.end <= text.size());
        const std::string open = InnermostOpenElement(model, pos, reach);
        const std::string closing = EndTagCompletion(model, pos, reach);
        if (!text.substr(0, pos).ends_with("</"))
            FUZZ_CHECK(closing == (open.empty() ? std::string() : "</" + open + ">"));
    }
    return 0;
}
