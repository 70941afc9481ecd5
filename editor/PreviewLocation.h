// Which element of a document the caret is in, named so that the rendered page can find it again.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// An element as the page's document.getElementsByTagName(name)[ordinal] finds it.
struct PreviewElement {
    std::string name;  // in lower case
    int ordinal = 0;   // among the start tags of that name, from 0, in the order of the text
    bool operator==(const PreviewElement&) const = default;
};

// The element at `pos` in `text`: the start tag the caret is in, else the innermost element left
// open at the caret, else the last start tag before it (a void element). Tags are read as HTML's
// tokenizer reads them: comments, declarations and the text of scripts and style sheets hold none.
// Nothing when no start tag comes before the caret.
std::optional<PreviewElement> PreviewElementAt(std::string_view text, std::size_t pos);

}  // namespace orvane
