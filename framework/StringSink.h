// A byte sink that collects a whole file in memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/FileStore.h"

namespace orvane {

// Owns the bytes read; a read that fails half-way leaves it empty.
class StringSink : public ByteSink {
public:
    std::string text;

    void Begin(std::size_t size) override {
        text.clear();
        text.reserve(size);
    }
    void Append(std::string_view piece) override { text.append(piece); }
    void End() override {}
    void Abort() override { text.clear(); }
};

}  // namespace orvane
