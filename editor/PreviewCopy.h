// The copy of a document that a web browser is shown: its file name, and a base element that lets
// relative links resolve against the document's own directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The file URL of an absolute path: "file:///home/ann/my%20page.htm". Every byte of the path but
// letters, digits, "-", ".", "_", "~" and "/" is percent-encoded, so the URL is plain ASCII, safe
// inside a quoted attribute, and names the very bytes of the path, whatever their encoding.
std::string FileUrl(std::string_view path);
// The same for a directory, ending in "/": "file:///home/ann/my%20site/".
std::string DirectoryFileUrl(std::string_view directory);

// Where a base element goes into the text: right after a leading "<!DOCTYPE ...>" declaration
// (after an optional UTF-8 byte order mark and blanks), else at the start, after any byte order
// mark. Nothing when the text has a base element of its own (outside comments, any case), which
// then governs.
std::optional<std::size_t> BasePlace(std::string_view text);

// The text of the copy: the document's bytes, with `<base href="baseUrl">` at its place when baseUrl
// is given and the text has no base element. Every other byte is the document's.
std::string PreviewCopyText(std::string_view text, std::string_view baseUrl);

// The copy's file name: the document's title, with ".htm" added when the title has no extension.
std::string PreviewFileName(std::string_view title);

}  // namespace orvane
