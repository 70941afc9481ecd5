// Test helper: the ways of cutting a text into the pieces a streaming reader may be fed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

// One way of cutting a text, named for the messages of a failing case.
struct Cut {
    std::string name;
    std::vector<std::string_view> pieces;
};

// The text whole, in two pieces cut at every byte (an empty piece at either end included), and
// one piece per byte. The pieces point into `text`.
inline std::vector<Cut> WaysToCut(std::string_view text) {
    std::vector<Cut> cuts{{"whole", {text}}};
    for (std::size_t at = 0; at <= text.size(); ++at)
        cuts.push_back({"cut at " + std::to_string(at), {text.substr(0, at), text.substr(at)}});
    Cut bytes{"byte by byte", {}};
    for (std::size_t i = 0; i < text.size(); ++i) bytes.pieces.push_back(text.substr(i, 1));
    cuts.push_back(std::move(bytes));
    return cuts;
}

}  // namespace orvane::test
