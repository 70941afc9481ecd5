// Test helper: this process's own figures, as the kernel keeps them in /proc/self/status.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace orvane::test {

// A figure of the status file given in kB, by its name ("VmRSS", "VmSize"...): -1 when there is none.
inline long ProcessStatusKb(std::string_view name) {
    const std::string label = std::string(name) + ":";
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(label, 0) == 0) return std::stol(line.substr(label.size()));
    return -1;
}

}  // namespace orvane::test
