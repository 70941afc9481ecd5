// Generates large, realistic HTML documents for the benchmarks.
#pragma once

#include <cstddef>
#include <string>

namespace orvane::bench {

// An HTML document of about `bytes` bytes (never fewer): CRLF lines of 60 to 100 bytes with mixed
// tags, attributes, text, entities, tables, lists and comments (some over several lines). The same
// seed gives the same bytes.
std::string GenerateHtml(std::size_t bytes, unsigned seed = 1);

}  // namespace orvane::bench
