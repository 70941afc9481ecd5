// Monotonic time and /proc/self/status readings.
#include "bench/BenchClock.h"

#include <time.h>

#include <cstdio>
#include <cstring>

namespace orvane::bench {
namespace {

// The value of a "Name:   1234 kB" line of /proc/self/status, in bytes.
std::int64_t StatusKb(const char* name) {
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (!file) return -1;
    char line[256];
    std::int64_t result = -1;
    const std::size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, file)) {
        // The colon check rejects a longer field name that merely starts with name.
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            long long kb = 0;
            // The kB here are units of 1024 bytes, so 1234 gives 1263616. A value that does not
            // parse leaves the result at -1.
            if (std::sscanf(line + length + 1, "%lld", &kb) == 1) result = kb * 1024;
            break;
        }
    }
    std::fclose(file);
    return result;
}

}  // namespace

std::int64_t NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Widened to 64 bits before multiplying; 2 s and 5 ns give 2000000005.
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

std::int64_t ResidentBytes() {
    return StatusKb("VmRSS");
}
std::int64_t PeakResidentBytes() {
    return StatusKb("VmHWM");
}

}  // namespace orvane::bench
