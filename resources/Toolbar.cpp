// The toolbar's entries left to right and the paths of its button images.
#include "resources/Toolbar.h"

#include "resources/CommandIds.h"

namespace orvane {
namespace {

// Holds the toolbar's layout and its image paths in two tables joined by image number; a separator
// carries command 0 and image -1, for which ToolbarImagePath returns nullptr.
constexpr ToolbarEntry kSeparator{0, -1};

constexpr ToolbarEntry kToolbar[] = {
    {ID_FILE_NEW, 0},  {ID_FILE_OPEN, 1},  {ID_FILE_SAVE, 2},  kSeparator,         {ID_EDIT_CUT, 3},
    {ID_EDIT_COPY, 4}, {ID_EDIT_PASTE, 5}, kSeparator,         {ID_FILE_PRINT, 6}, kSeparator,
    {ID_LINK, 7},      kSeparator,         {ID_IMAGE, 8},      kSeparator,         {ID_STRONG, 9},
    {ID_EMPHASIS, 10}, kSeparator,         {ID_PARAGRAPH, 11}, kSeparator,         {ID_CENTER, 12},
};

// The position in this list is the image number used in kToolbar: 6 is print.png, the
// ID_FILE_PRINT button. Reordering one table means renumbering the other.
constexpr const char* kImagePaths[kToolbarImageCount] = {
    ":/toolbar/new.png",    ":/toolbar/open.png",   ":/toolbar/save.png",     ":/toolbar/cut.png",
    ":/toolbar/copy.png",   ":/toolbar/paste.png",  ":/toolbar/print.png",    ":/toolbar/link.png",
    ":/toolbar/image.png",  ":/toolbar/strong.png", ":/toolbar/emphasis.png", ":/toolbar/paragraph.png",
    ":/toolbar/center.png",
};

}  // namespace

std::span<const ToolbarEntry> ToolbarEntries() {
    return kToolbar;
}

const char* ToolbarImagePath(int image) {
    // The range is tested before indexing, so -1 or kToolbarImageCount never reaches the array.
    return image >= 0 && image < kToolbarImageCount ? kImagePaths[image] : nullptr;
}

}  // namespace orvane
