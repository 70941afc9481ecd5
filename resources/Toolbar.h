// The toolbar (resource 2): its entries left to right and the button images they use.
#pragma once

#include <span>

#include "framework/CommandId.h"

namespace orvane {

// command 0 is a separator; otherwise image is the index of its picture in the button strip.
struct ToolbarEntry {
    CommandId command;
    int image;
};

inline constexpr int kToolbarImageCount = 13;

std::span<const ToolbarEntry> ToolbarEntries();

// The resource path of button image i (0 .. kToolbarImageCount-1), e.g. ":/toolbar/new.png" (Qt finds
// "new@2x.png" beside it for high-density screens).
const char* ToolbarImagePath(int image);

}  // namespace orvane
