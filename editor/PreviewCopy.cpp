// The preview copy's text and name.
#include "editor/PreviewCopy.h"

#include <cctype>

namespace orvane {
namespace {

constexpr std::string_view kBom = "\xef\xbb\xbf";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

char Lower(char c) {
    // The cast is needed because std::tolower is undefined for negative char values.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// text starts at `at` with `word`, in any case.
bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
    // `at` must not exceed the text's size, or the subtraction wraps around.
    if (text.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(text[at + i]) != word[i]) return false;
    return true;
}

// A "<base" tag starts at `at`: the name ends there ("<basefont" is another element).
bool IsBaseTag(std::string_view text, std::size_t at) {
    if (!StartsWithNoCase(text, at, "<base")) return false;
    // 5 is the length of "<base".
    const std::size_t after = at + 5;
    return after == text.size() || IsBlank(text[after]) || text[after] == '>' || text[after] == '/';
}

bool HasBaseElement(std::string_view text) {
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        if (text.compare(at, 4, "<!--") == 0) {
            const std::size_t close = text.find("-->", at + 4);
            // An unclosed comment takes in the rest of the text, so no later tag counts.
            if (close == std::string_view::npos) return false;
            // Leaves `at` on the comment's ">", and the loop goes on after it: for "<!--x-->"
            // close is 5, at becomes 7 and the search resumes at 8.
            at = close + 2;
            continue;
        }
        if (IsBaseTag(text, at)) return true;
    }
    return false;
}

}  // namespace

std::string FileUrl(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    if (path.empty() || path.front() != '/') url += '/';
    for (char c : path) {
        // Unsigned, so that the shift and the mask below give digits 0 to 15: byte 0xE9 becomes
        // "%E9".
        const auto b = static_cast<unsigned char>(c);
        if (std::isalnum(b) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            url += c;
        } else {
            url += '%';
            url += kHex[b >> 4];
            url += kHex[b & 0xF];
        }
    }
    return url;
}

std::string DirectoryFileUrl(std::string_view directory) {
    std::string url = FileUrl(directory);
    // The URL is never empty here, and the root "/" doesn't get a second slash.
    if (url.back() != '/') url += '/';
    return url;
}

std::optional<std::size_t> BasePlace(std::string_view text) {
    if (HasBaseElement(text)) return std::nullopt;
    const std::size_t start = text.starts_with(kBom) ? kBom.size() : 0;
    // Blanks are skipped only to look for the doctype: "  <!doctype html>" gives 17, but without a
    // doctype the place is before the blanks.
    std::size_t at = start;
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (StartsWithNoCase(text, at, "<!doctype")) {
        const std::size_t close = text.find('>', at);
        // A doctype that is never closed falls through to the start.
        if (close != std::string_view::npos) return close + 1;
    }
    return start;
}

std::string PreviewCopyText(std::string_view text, std::string_view baseUrl) {
    // An empty baseUrl skips the scan of the text.
    const std::optional<std::size_t> place = baseUrl.empty() ? std::nullopt : BasePlace(text);
    if (!place) return std::string(text);
    std::string copy;
    // The 16 covers the 14 bytes of markup around the URL, so the appends need no further
    // allocation.
    copy.reserve(text.size() + baseUrl.size() + 16);
    copy.append(text.substr(0, *place));
    // The URL goes in as it is, so it must hold no double quote; FileUrl encodes them.
    copy.append("<base href=\"").append(baseUrl).append("\">");
    copy.append(text.substr(*place));
    return copy;
}

std::string PreviewFileName(std::string_view title) {
    const std::size_t dot = title.rfind('.');
    // A leading dot starts a hidden name, not an extension; a trailing one gives no extension.
    const bool hasExtension = dot != std::string_view::npos && dot > 0 && dot + 1 < title.size();
    std::string name(title);
    // "page.html" stays as it is, ".profile" becomes ".profile.htm", "notes." becomes "notes..htm"
    // and an empty title gives ".htm".
    if (!hasExtension) name += ".htm";
    return name;
}

}  // namespace orvane
