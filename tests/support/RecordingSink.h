// Test helper: a byte sink that keeps what a read delivers and how.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/FileStore.h"

namespace orvane::test {

// Keeps the bytes appended, the size Begin announced, and how many times each step came.
class RecordingSink : public ByteSink {
public:
    std::string bytes;
    std::size_t announced = 0;
    int begins = 0, pieces = 0, ends = 0, aborts = 0;

    void Begin(std::size_t size) override {
        ++begins;
        announced = size;
    }
    void Append(std::string_view piece) override {
        ++pieces;
        bytes.append(piece);
    }
    void End() override { ++ends; }
    void Abort() override { ++aborts; }
};

}  // namespace orvane::test
