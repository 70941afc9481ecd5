// What every fuzz target shares: its entry point, a check that stops the run, and input splitting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

// The entry point libFuzzer calls with each input; the replay main calls it with each corpus file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace orvane::fuzz {

// A broken expectation: says which, then aborts, so that libFuzzer keeps the input as a crash and a
// replay test fails.
[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

// The input cut at every separator byte: n separators give n + 1 pieces, empty ones included.
// Targets that take several texts read them this way, since a separator survives the fuzzer's
// mutations better than a length prefix does.
inline std::vector<std::string_view> SplitPieces(std::string_view input, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t at = input.find(separator);
        pieces.push_back(input.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        input.remove_prefix(at + 1);
    }
}

// The separator of those pieces: a control character with no meaning to any of the code fuzzed.
inline constexpr char kPieceSeparator = '\x01';

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace orvane::fuzz

// Checks an expectation in every build (assert would vanish in release builds).
#define FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : ::orvane::fuzz::Fail(#condition, __FILE__, __LINE__))
