// Monotonic time and the process's memory figures, for the benchmarks.
#pragma once

#include <cstdint>

namespace orvane::bench {

// Nanoseconds on CLOCK_MONOTONIC: one clock for every process of the machine, so a launcher and
// the program it starts can compare their readings.
std::int64_t NowNs();

inline double Ms(std::int64_t ns) {
    return static_cast<double>(ns) / 1e6;
}

// Resident set size now, and its high-water mark, in bytes (from /proc/self/status); -1 when unknown.
std::int64_t ResidentBytes();
std::int64_t PeakResidentBytes();

}  // namespace orvane::bench
