// The bytes every match of one of the edit control's regular expressions contains.
#include "editor/RegexLiteral.h"

#include <cctype>

namespace orvane {
namespace {

bool IsQuantifier(char c) {
    return c == '*' || c == '+' || c == '?';
}

bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// The length of the escape at pattern[at] (a backslash): \xHH takes four bytes, any other two.
std::size_t EscapeLength(std::string_view pattern, std::size_t at) {
    if (at + 3 < pattern.size() && pattern[at + 1] == 'x' && IsHexDigit(pattern[at + 2]) &&
        IsHexDigit(pattern[at + 3]))
        return 4;
    return 2;
}

// The length of the set at pattern[at] (a "["), by the engine's rules: a "^" first complements
// it, a "-" or "]" first (after the "^") stands for itself, escapes are read as such; 0 when it is
// not closed.
std::size_t SetLength(std::string_view pattern, std::size_t at) {
    std::size_t i = at + 1;
    if (i < pattern.size() && pattern[i] == '^') ++i;
    if (i < pattern.size() && pattern[i] == '-') ++i;
    if (i < pattern.size() && pattern[i] == ']') ++i;
    while (i < pattern.size() && pattern[i] != ']') {
        if (pattern[i] == '\\' && i + 1 < pattern.size())
            i += EscapeLength(pattern, i);
        else
            ++i;
    }
    return i < pattern.size() ? i + 1 - at : 0;
}

}  // namespace

std::string RequiredLiteral(std::string_view pattern) {
    // The engine reads its expression up to a NUL byte in places, and as a backslash in others.
    if (pattern.find('\0') != std::string_view::npos) return {};
    std::string best, run;
    auto endRun = [&] {
        if (run.size() > best.size()) best = run;
        run.clear();
    };
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        std::size_t length = 1;
        bool literal = false;
        if (c == '[') {
            length = SetLength(pattern, i);
            if (length == 0) return {};
        } else if (c == '\\') {
            length = EscapeLength(pattern, i);
        } else if (c == '^' || c == '$') {
            // Anchors at the start and the end, the characters themselves elsewhere.
            literal = (c == '^' && i > 0) || (c == '$' && i + 1 < pattern.size());
        } else if (IsQuantifier(c)) {
            // After an anchor, a group or another quantifier: what it does is the engine's to say.
            endRun();
            ++i;
            continue;
        } else {
            // Groups and "." match no byte of their own; a line break is in no match.
            literal = c != '(' && c != ')' && c != '.' && c != '\r' && c != '\n';
        }
        const char next = i + length < pattern.size() ? pattern[i + length] : '\0';
        if (!literal) {
            endRun();
        } else if (next == '*' || next == '?') {
            endRun();  // optional: no part of the run
        } else {
            run.push_back(c);
            if (next == '+') endRun();  // repeated: what follows need not come right after it
        }
        i += length;
    }
    endRun();
    return best;
}

}  // namespace orvane
