// Where two texts differ: the bytes they share at the start and at the end.
#pragma once

#include <cstddef>
#include <string_view>

namespace orvane {

// The lengths of the common head and, after it, the common tail of before and after: replacing
// before's middle with after's turns the one into the other, changing nothing else.
struct CommonEnds {
    std::size_t head = 0, tail = 0;
};

inline CommonEnds CommonEndsOf(std::string_view before, std::string_view after) {
    CommonEnds ends;
    while (ends.head < before.size() && ends.head < after.size() && before[ends.head] == after[ends.head])
        ++ends.head;
    while (ends.tail < before.size() - ends.head && ends.tail < after.size() - ends.head &&
           before[before.size() - 1 - ends.tail] == after[after.size() - 1 - ends.tail])
        ++ends.tail;
    return ends;
}

}  // namespace orvane
