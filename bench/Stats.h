// Summary figures of a series of timings.
#pragma once

#include <string>
#include <vector>

namespace orvane::bench {

struct Summary {
    std::size_t count = 0;
    double min = 0, median = 0, mean = 0, p95 = 0, max = 0;
};

// The summary of samples (any unit); all zero for none.
Summary Summarize(std::vector<double> samples);

// "name=value" pairs on one line, the form every benchmark prints and run-benchmarks.sh reads:
// RESULT <key> count=.. min=.. median=.. mean=.. p95=.. max=..
std::string ResultLine(const std::string& key, const Summary& summary);

}  // namespace orvane::bench
