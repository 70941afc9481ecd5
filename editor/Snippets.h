// The fixed-snippet tag commands: each inserts one constant text with one insertion primitive.
#pragma once

#include <cstdint>
#include <span>

namespace orvane {

enum class Primitive : std::uint8_t { Text, Tag, Block, Heading, Comment };

struct Snippet {
    std::uint16_t command;
    Primitive primitive;
    const char* text;  // the snippet; for Heading and Comment the text that the primitive builds
    int level;         // the heading level for Heading, else 0
};

// All fixed-snippet commands, in menu order.
std::span<const Snippet> SnippetTable();

// The snippet of a command, or nullptr when the command inserts no fixed snippet.
const Snippet* FindSnippet(std::uint16_t command);

}  // namespace orvane
