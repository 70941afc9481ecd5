// Summary figures of a series of timings.
#include "bench/Stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace orvane::bench {

// Reduces a series of timings to a few figures and formats them as one line; the samples come by
// value, so sorting leaves the caller's order alone.
Summary Summarize(std::vector<double> samples) {
    Summary s;
    // Everything below needs at least one sample: front(), the division by n and the clamp's
    // range.
    if (samples.empty()) return s;
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    s.count = n;
    s.min = samples.front();
    s.max = samples.back();
    s.median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    s.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(n);
    // Nearest rank: the smallest sample at or above 95 % of the series.
    const auto rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(n)));
    // For 30 samples the rank is ceil(28.5) = 29, so index 28.
    s.p95 = samples[std::clamp<std::size_t>(rank, 1, n) - 1];
    return s;
}

std::string ResultLine(const std::string& key, const Summary& s) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer,
                  "RESULT %s count=%zu min=%.3f median=%.3f mean=%.3f p95=%.3f max=%.3f", key.c_str(),
                  s.count, s.min, s.median, s.mean, s.p95, s.max);
    return buffer;
}

}  // namespace orvane::bench
