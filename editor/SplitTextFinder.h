// Plain-text search over a text held in two parts, as a gap buffer holds it, scanned in place.
#pragma once

#include <cstddef>
#include <string_view>

#include "editor/TextModel.h"
#include "framework/TextEncoding.h"

namespace orvane {

// A text in two parts: the bytes of `front`, then those of `back`. Positions count from the start
// of `front`. Neither part is owned.
struct SplitText {
    std::string_view front, back;

    std::size_t size() const { return front.size() + back.size(); }
    // The bytes of from..to (from <= to <= size()): a view into one part when they lie in one,
    // else copied into `buffer`, which must hold to - from bytes.
    std::string_view Piece(std::size_t from, std::size_t to, char* buffer) const;
};

// The plain-text search of FindInText (see TextFinder.h) over a text in two parts, with the same
// matches: the bytes are scanned where they lie, a match across the join of the parts included,
// so that nothing is copied or moved. A regular expression finds nothing here.
RangeMatch FindPlainInParts(const SplitText& text, TextEncoding encoding, const RangeSearch& search);

}  // namespace orvane
