// The text of a profile file: finding one key's value and setting or removing it, every other byte kept.
#include "framework/ProfileText.h"

#include <vector>

namespace orvane {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// One line of the text: its content, then its line end ("\r\n", "\n", or for the last line a lone
// "\r" or nothing). A '\r' before the end is not content, so CRLF and LF files read alike.
struct Line {
    std::size_t begin = 0;
    std::size_t contentEnd = 0;
    std::size_t end = 0;
};

// The line that starts at begin, which is inside the text.
Line LineAt(std::string_view text, std::size_t begin) {
    const std::size_t newline = text.find('\n', begin);
    const std::size_t stop = newline == std::string_view::npos ? text.size() : newline;
    Line line{begin, stop, newline == std::string_view::npos ? stop : stop + 1};
    if (line.contentEnd > begin && text[line.contentEnd - 1] == '\r') --line.contentEnd;
    return line;
}

// The text's last line; the text is not empty.
Line LastLine(std::string_view text) {
    // The last byte may be the line end of the last line: the line before it ends earlier.
    const std::size_t previous = text.size() < 2 ? std::string_view::npos : text.rfind('\n', text.size() - 2);
    return LineAt(text, previous == std::string_view::npos ? 0 : previous + 1);
}

enum class LineKind { Other, Header, Key };

// What a line is. For a header, name is the section's name; for a key line, name is the key and
// valueBegin the offset in the content just after the '='.
struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;
    std::size_t valueBegin = 0;
};

ParsedLine ParseLine(std::string_view content) {
    std::size_t first = 0;
    while (first < content.size() && IsBlank(content[first])) ++first;
    if (first == content.size() || content[first] == ';') return {};
    if (content[first] == '[') {
        // A '[' line without its ']' is neither a header nor a key: a key can never start with '['.
        const std::size_t close = content.find(']', first + 1);
        if (close == std::string_view::npos) return {};
        return {LineKind::Header, TrimBlanks(content.substr(first + 1, close - first - 1)), 0};
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) return {};
    return {LineKind::Key, TrimBlanks(content.substr(0, equals)), equals + 1};
}

std::string_view Content(std::string_view text, const Line& line) {
    return text.substr(line.begin, line.contentEnd - line.begin);
}

std::string_view StoredValue(std::string_view content, const ParsedLine& parsed) {
    std::string_view value = TrimBlanks(content.substr(parsed.valueBegin));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

// A value the reader would trim or unquote is written in quotes, so that it reads back exactly.
std::string EncodedValue(std::string_view value) {
    if (value.empty()) return {};
    const auto needsQuotes = [](char c) { return IsBlank(c) || c == '"'; };
    if (needsQuotes(value.front()) || needsQuotes(value.back())) return '"' + std::string(value) + '"';
    return std::string(value);
}

bool HoldsAny(std::string_view text, std::string_view bytes) {
    return text.find_first_of(bytes) != std::string_view::npos;
}

const std::string_view kLineBreaksAndNul("\r\n\0", 3);

bool IsWritableSection(std::string_view section) {
    return !section.empty() && !HoldsAny(section, kLineBreaksAndNul) &&
           section.find(']') == std::string_view::npos;
}

bool IsWritableKey(std::string_view key) {
    return !key.empty() && key.front() != '[' && key.front() != ';' && !HoldsAny(key, kLineBreaksAndNul) &&
           key.find('=') == std::string_view::npos;
}

// Calls visit(line, parsed) for each key line of the first section of that name, in order, until
// visit returns false; gives that section's header line, or nothing when there is no such section.
// The lines are walked one at a time: a file of millions of lines costs no memory for them.
template <class Visit>
std::optional<Line> ForEachKeyOfSection(std::string_view text, std::string_view section, Visit visit) {
    std::optional<Line> header;
    for (std::size_t begin = 0; begin < text.size();) {
        const Line line = LineAt(text, begin);
        begin = line.end;
        const ParsedLine parsed = ParseLine(Content(text, line));
        if (parsed.kind == LineKind::Header) {
            if (header) break;
            if (SameName(parsed.name, section)) header = line;
        } else if (parsed.kind == LineKind::Key && header) {
            if (!visit(line, parsed)) break;
        }
    }
    return header;
}

// Where the first section of that name is, and the first line of key in it.
struct SectionScan {
    std::optional<Line> header;
    std::optional<Line> keyLine;  // the first line of the key asked for
    std::optional<Line> lastKey;  // the section's last key line of any name, when the key is not there
};

SectionScan ScanSection(std::string_view text, std::string_view section, std::string_view key) {
    SectionScan scan;
    scan.header = ForEachKeyOfSection(text, section, [&](const Line& line, const ParsedLine& parsed) {
        if (SameName(parsed.name, key)) {
            scan.keyLine = line;
            return false;
        }
        scan.lastKey = line;
        return true;
    });
    return scan;
}

// The line end new lines get: the one the text's first line already uses.
std::string_view NewlineOf(std::string_view text) {
    const std::size_t newline = text.find('\n');
    return newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r' ? "\r\n" : "\n";
}

// Ends the text's last line, so that a line can follow it. A last line ending in a lone '\r' only
// needs its '\n'.
void EndLastLine(std::string& text, std::string_view newline) {
    if (text.empty() || text.back() == '\n') return;
    text.append(text.back() == '\r' ? "\n" : newline);
}

}  // namespace

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    if (section.empty() || key.empty()) return std::nullopt;
    const SectionScan scan = ScanSection(text, section, key);
    if (!scan.keyLine) return std::nullopt;
    const std::string_view content = Content(text, *scan.keyLine);
    return std::string(StoredValue(content, ParseLine(content)));
}

std::optional<std::string> SetProfileValue(std::string_view text, std::string_view section,
                                           std::string_view key, std::optional<std::string_view> value) {
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    if (!IsWritableSection(section) || !IsWritableKey(key)) return std::nullopt;
    if (value && HoldsAny(*value, kLineBreaksAndNul)) return std::nullopt;

    const std::string_view newline = NewlineOf(text);

    if (!value) {
        // Every line of the key goes: a later duplicate would otherwise come back as the value.
        std::string result;
        result.reserve(text.size());
        std::size_t kept = 0;
        ForEachKeyOfSection(text, section, [&](const Line& line, const ParsedLine& parsed) {
            if (SameName(parsed.name, key)) {
                result.append(text.substr(kept, line.begin - kept));
                kept = line.end;
            }
            return true;
        });
        result.append(text.substr(kept));
        return result;
    }

    const SectionScan scan = ScanSection(text, section, key);
    const std::string keyLine = std::string(key) + '=' + EncodedValue(*value);
    if (!scan.header) {
        std::string result(text);
        EndLastLine(result, newline);
        if (!text.empty() && !TrimBlanks(Content(text, LastLine(text))).empty()) result.append(newline);
        result.append("[").append(section).append("]").append(newline);
        result.append(keyLine).append(newline);
        return result;
    }

    if (scan.keyLine) {
        // The key keeps its spelling and the blanks around '='; only the value and its trailing
        // blanks change, and the line keeps its own line end.
        const Line& line = *scan.keyLine;
        const std::string_view content = Content(text, line);
        std::size_t valueStart = ParseLine(content).valueBegin;
        while (valueStart < content.size() && IsBlank(content[valueStart])) ++valueStart;
        std::string result(text.substr(0, line.begin + valueStart));
        result.append(EncodedValue(*value));
        result.append(text.substr(line.contentEnd));
        return result;
    }

    // A new key goes after the section's last key line, so the blank lines that part it from the
    // next section stay after it.
    const Line& anchor = scan.lastKey ? *scan.lastKey : *scan.header;
    std::string result(text.substr(0, anchor.end));
    EndLastLine(result, newline);
    result.append(keyLine).append(newline);
    result.append(text.substr(anchor.end));
    return result;
}

std::optional<std::string> ReplaceProfileSection(std::string_view text, std::string_view section,
                                                 std::span<const ProfileEntry> entries) {
    section = TrimBlanks(section);
    if (!IsWritableSection(section)) return std::nullopt;
    std::vector<std::string> keys;
    ForEachKeyOfSection(text, section, [&](const Line&, const ParsedLine& parsed) {
        // A line with no name before its '=' is no key anyone can read: it stays.
        if (!parsed.name.empty()) keys.emplace_back(parsed.name);
        return true;
    });
    std::optional<std::string> result(std::in_place, text);
    for (const std::string& key : keys)
        if (!(result = SetProfileValue(*result, section, key, std::nullopt))) return std::nullopt;
    for (const ProfileEntry& entry : entries)
        if (!(result = SetProfileValue(*result, section, entry.key, std::string_view(entry.value))))
            return std::nullopt;
    return result;
}

std::string BoundedProfileString(std::optional<std::string> value, std::string_view fallback,
                                 std::size_t maxLength) {
    std::string text = value ? std::move(*value) : std::string(fallback);
    if (text.size() > maxLength) text.resize(maxLength);
    return text;
}

}  // namespace orvane
