// What a search looks for, in the bytes of a document.
#include "editor/SearchText.h"

#include <algorithm>

#include "editor/TextModel.h"
#include "editor/Utf8.h"

namespace orvane {

std::optional<std::string_view> SelectedSearchBytes(const TextModel& text) {
    const Selection sel = text.GetSelection();
    if (sel.end <= sel.start) return std::nullopt;
    // Only the selected bytes: the whole text would move the edit control's gap in a large file.
    const std::string_view selected = text.RangeView(sel.start, sel.end);
    if (selected.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    if (text.Encoding() == TextEncoding::Utf8 && !IsValidUtf8(selected)) return std::nullopt;
    return selected;
}

bool EncodingHolds(TextEncoding encoding, std::u32string_view characters) {
    return encoding == TextEncoding::Utf8 ||
           std::all_of(characters.begin(), characters.end(), [](char32_t c) { return c <= 0xFF; });
}

}  // namespace orvane
