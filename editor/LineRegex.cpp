// Regular expressions of the edit control's syntax: a parser to a program of threads, and its run.
#include "editor/LineRegex.h"

#include <algorithm>

#include "editor/TextPositions.h"

namespace orvane {
namespace {

// More instructions than this makes the expression too long, as in the edit control.
constexpr std::size_t kMaxProgram = 4096;

bool IsWordByte(unsigned char c) {
    return c >= 0x80 || IsAsciiAlnum(c) || c == '_';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

using ByteSet = std::bitset<256>;

// A byte, and without match case the other case of an ASCII letter too (whatever the locale).
void AddWithCase(ByteSet& set, unsigned char c, bool matchCase) {
    set.set(c);
    if (matchCase) return;
    if (c >= 'a' && c <= 'z') set.set(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') set.set(c - 'A' + 'a');
}

// What a backslash makes of the byte after it (at `at`): a byte (returned), or a class, added to
// `set` (returning -1). `skip` is set to the bytes used after that one (\xHH uses two more).
int Escape(std::string_view pattern, std::size_t at, ByteSet& set, std::size_t& skip) {
    skip = 0;
    if (at >= pattern.size()) return '\\';  // a backslash at the very end stands for itself
    static constexpr char kControls[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                                            {'r', '\r'}, {'t', '\t'}, {'v', '\v'}};
    const char c = pattern[at];
    for (const auto& control : kControls)
        if (control[0] == c) return static_cast<unsigned char>(control[1]);
    auto addIf = [&set](auto test) {
        for (int b = 0; b < 256; ++b)
            if (test(static_cast<unsigned char>(b))) set.set(static_cast<std::size_t>(b));
        return -1;
    };
    auto isDigit = [](unsigned char b) { return b >= '0' && b <= '9'; };
    auto isSpace = [](unsigned char b) { return b == ' ' || (b >= '\t' && b <= '\r'); };
    switch (c) {
        case 'x':
            if (at + 2 < pattern.size() && HexDigit(pattern[at + 1]) >= 0 && HexDigit(pattern[at + 2]) >= 0) {
                skip = 2;
                return HexDigit(pattern[at + 1]) * 16 + HexDigit(pattern[at + 2]);
            }
            return 'x';
        case 'd':
            return addIf(isDigit);
        case 'D':
            return addIf([&](unsigned char b) { return !isDigit(b); });
        case 's':
            return addIf(isSpace);
        case 'S':
            return addIf([&](unsigned char b) { return !isSpace(b); });
        case 'w':
            return addIf(IsWordByte);
        case 'W':
            return addIf([](unsigned char b) { return !IsWordByte(b); });
        default:
            return static_cast<unsigned char>(c);
    }
}

// Reads the set that starts after a "[" at p, up to its "]", where p is left; the reason when it
// has none.
std::string ReadSet(std::string_view pattern, std::size_t& p, bool matchCase, ByteSet& set) {
    const bool negated = p < pattern.size() && pattern[p] == '^';
    if (negated) ++p;
    int previous = 0;  // the last byte added, or -1 after a class
    for (const char first : {'-', ']'})
        if (p < pattern.size() && pattern[p] == first) {
            set.set(static_cast<unsigned char>(first));
            previous = first;
            ++p;
        }
    for (; p < pattern.size() && pattern[p] != ']'; ++p) {
        const auto b = static_cast<unsigned char>(pattern[p]);
        std::size_t skip = 0;
        if (b == '-' && previous >= 0 && p + 1 < pattern.size() && pattern[p + 1] != ']') {
            // A range from the byte before the dash to the one after it.
            const int low = previous + 1;
            int high = static_cast<unsigned char>(pattern[++p]);
            if (high == '\\') {
                if (p + 1 >= pattern.size()) return "Missing ]";
                high = Escape(pattern, ++p, set, skip);
                p += skip;
                if (high >= 0) set.set(static_cast<unsigned char>(high));
                previous = high;
            }
            if (previous < 0) {
                // A class after the dash: the dash stands for itself.
                previous = '-';
                set.set('-');
            } else {
                for (int r = low; r <= high; ++r) AddWithCase(set, static_cast<unsigned char>(r), matchCase);
            }
        } else if (b == '-' && previous >= 0 && p + 1 >= pattern.size()) {
            return "Missing ]";
        } else if (b == '-') {
            set.set('-');
            previous = '-';
        } else if (b == '\\' && p + 1 < pattern.size()) {
            // An escaped byte matches only itself, whatever the case setting.
            const int escaped = Escape(pattern, ++p, set, skip);
            p += skip;
            if (escaped >= 0) set.set(static_cast<unsigned char>(escaped));
            previous = escaped;
        } else {
            AddWithCase(set, b, matchCase);
            previous = b;
        }
    }
    if (p >= pattern.size()) return "Missing ]";
    if (negated) set.flip();
    return {};
}

// One piece of the parsed expression.
struct Item {
    enum class Kind { Bytes, Assertion, Open, Close } kind;
    std::uint32_t value = 0;  // Bytes: the set; Assertion: the Op; Open, Close: the group
    char repeat = 0;          // Bytes: 0, '*', '+' or '?'
    bool lazy = false;
};

}  // namespace

std::string LineRegex::Compile(std::string_view pattern, bool matchCase) {
    m_program.clear();
    m_sets.clear();
    m_anchoredStart = m_loneEnd = false;
    m_firstSet = kNoSet;
    if (pattern.empty()) return "No previous regular expression";

    std::vector<Item> items;
    std::vector<std::uint32_t> open;  // the groups opened and not yet closed
    std::uint32_t groups = 0;
    auto addSet = [this](const ByteSet& set) {
        m_sets.push_back(set);
        return static_cast<std::uint32_t>(m_sets.size() - 1);
    };
    auto previousIs = [&items](Item::Kind kind, std::uint32_t value) {
        return !items.empty() && items.back().kind == kind && items.back().value == value;
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        ByteSet set;
        switch (c) {
            case '.':
                set.set();
                items.push_back({Item::Kind::Bytes, addSet(set)});
                break;
            case '^':
                if (i == 0)
                    items.push_back({Item::Kind::Assertion, static_cast<std::uint32_t>(Op::LineStart)});
                else
                    items.push_back({Item::Kind::Bytes, addSet(set.set('^'))});
                break;
            case '$':
                if (i + 1 == pattern.size())
                    items.push_back({Item::Kind::Assertion, static_cast<std::uint32_t>(Op::LineEnd)});
                else
                    items.push_back({Item::Kind::Bytes, addSet(set.set('$'))});
                break;
            case '[': {
                std::size_t p = i + 1;
                if (std::string error = ReadSet(pattern, p, matchCase, set); !error.empty()) return error;
                items.push_back({Item::Kind::Bytes, addSet(set)});
                i = p;
                break;
            }
            case '*':
            case '+':
            case '?': {
                if (i == 0) return "Empty closure";
                Item& previous = items.back();
                if (previous.kind != Item::Kind::Bytes) return "Illegal closure";
                // A second repeat after the first adds nothing.
                if (previous.repeat != 0) break;
                previous.repeat = c;
                if (c != '?' && i + 1 < pattern.size() && pattern[i + 1] == '?') {
                    previous.lazy = true;
                    ++i;
                }
                break;
            }
            case '(':
                if (groups + 1 >= kGroups) return "Too many () pairs";
                open.push_back(++groups);
                items.push_back({Item::Kind::Open, groups});
                break;
            case ')':
                if (!items.empty() && items.back().kind == Item::Kind::Open) return "Null pattern inside ()";
                if (open.empty()) return "Unmatched )";
                items.push_back({Item::Kind::Close, open.back()});
                open.pop_back();
                break;
            case '\\': {
                const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
                if (next == '<') {
                    items.push_back({Item::Kind::Assertion, static_cast<std::uint32_t>(Op::WordStart)});
                    ++i;
                } else if (next == '>') {
                    if (previousIs(Item::Kind::Assertion, static_cast<std::uint32_t>(Op::WordStart)))
                        return "Null pattern inside \\<\\>";
                    items.push_back({Item::Kind::Assertion, static_cast<std::uint32_t>(Op::WordEnd)});
                    ++i;
                } else if (next >= '1' && next <= '9') {
                    return "Back-references are not supported";
                } else {
                    std::size_t skip = 0;
                    const int escaped = Escape(pattern, i + 1, set, skip);
                    if (escaped >= 0) set.set(static_cast<unsigned char>(escaped));
                    items.push_back({Item::Kind::Bytes, addSet(set)});
                    i += 1 + skip;
                }
                break;
            }
            default:
                AddWithCase(set, static_cast<unsigned char>(c), matchCase);
                items.push_back({Item::Kind::Bytes, addSet(set)});
                break;
        }
    }
    if (!open.empty()) return "Unmatched (";
    // As in the edit control, a lazy repeat with nothing after it is greedy.
    if (items.back().kind == Item::Kind::Bytes) items.back().lazy = false;

    // The program: the match's start, each item, the match's end. A repeated set loops over its
    // Set instruction, with the Split preferring another round (greedy) or the rest (lazy).
    auto emit = [this](Op op, std::uint32_t x = 0, std::uint32_t y = 0) {
        m_program.push_back({op, x, y});
        return static_cast<std::uint32_t>(m_program.size() - 1);
    };
    emit(Op::Save, 0);
    for (const Item& item : items) {
        const auto here = static_cast<std::uint32_t>(m_program.size());
        switch (item.kind) {
            case Item::Kind::Assertion:
                emit(static_cast<Op>(item.value));
                break;
            case Item::Kind::Open:
                emit(Op::Save, 2 * item.value);
                break;
            case Item::Kind::Close:
                emit(Op::Save, 2 * item.value + 1);
                break;
            case Item::Kind::Bytes:
                if (item.repeat == 0) {
                    emit(Op::Set, item.value);
                } else if (item.repeat == '*') {
                    // here: Split; here + 1: Set; here + 2: Jump back; here + 3: the rest
                    emit(Op::Split, item.lazy ? here + 3 : here + 1, item.lazy ? here + 1 : here + 3);
                    emit(Op::Set, item.value);
                    emit(Op::Jump, here);
                } else if (item.repeat == '+') {
                    emit(Op::Set, item.value);
                    emit(Op::Split, item.lazy ? here + 2 : here, item.lazy ? here : here + 2);
                } else {
                    emit(Op::Split, here + 1, here + 2);
                    emit(Op::Set, item.value);
                }
                break;
        }
        if (m_program.size() > kMaxProgram) {
            m_program.clear();
            return "Pattern too long";
        }
    }
    emit(Op::Save, 1);
    emit(Op::Match);

    m_anchoredStart = items.front().kind == Item::Kind::Assertion &&
                      items.front().value == static_cast<std::uint32_t>(Op::LineStart);
    m_loneEnd = items.size() == 1 && items.front().kind == Item::Kind::Assertion &&
                items.front().value == static_cast<std::uint32_t>(Op::LineEnd);
    const auto first = std::find_if(items.begin(), items.end(),
                                    [](const Item& item) { return item.kind != Item::Kind::Open; });
    if (first != items.end() && first->kind == Item::Kind::Bytes &&
        (first->repeat == 0 || first->repeat == '+'))
        m_firstSet = first->value;
    return {};
}

bool LineRegex::AtEnd(const Subject& subject, std::size_t pos) {
    return pos >= subject.bound || pos >= subject.text.size() || subject.text[pos] == '\r' ||
           subject.text[pos] == '\n';
}

bool LineRegex::Holds(const Subject& subject, const Instruction& instruction, std::size_t pos) const {
    // A line break is no word byte, so the byte before a line's start never counts as one; the
    // bytes from the end of the search part on count as none either, as in the edit control.
    auto wordBefore = [&](std::size_t at) {
        return at > 0 && IsWordByte(static_cast<unsigned char>(subject.text[at - 1]));
    };
    auto wordAt = [&](std::size_t at) {
        return !AtEnd(subject, at) && IsWordByte(static_cast<unsigned char>(subject.text[at]));
    };
    const std::string_view text = subject.text;
    switch (instruction.op) {
        case Op::LineStart:
            return pos == 0 || text[pos - 1] == '\n' ||
                   (text[pos - 1] == '\r' && (pos == text.size() || text[pos] != '\n'));
        case Op::LineEnd:
            // The end of the line itself: a bound before it is no line end.
            return pos >= text.size() || text[pos] == '\r' || text[pos] == '\n';
        case Op::WordStart:
            return !wordBefore(pos) && wordAt(pos);
        case Op::WordEnd:
            return wordBefore(pos) && !wordAt(pos);
        default:
            return false;
    }
}

void LineRegex::AddThread(std::vector<Thread>& list, std::uint32_t pc, const Groups& groups,
                          const Subject& subject, std::size_t pos) const {
    // Depth first, the preferred branch first: the list ends up in order of preference.
    m_pending.push_back({pc, groups});
    while (!m_pending.empty()) {
        Thread thread = m_pending.back();
        m_pending.pop_back();
        if (m_marks[thread.pc] == pos) continue;
        m_marks[thread.pc] = pos;
        const Instruction& instruction = m_program[thread.pc];
        switch (instruction.op) {
            case Op::Jump:
                m_pending.push_back({instruction.x, thread.groups});
                break;
            case Op::Split:
                m_pending.push_back({instruction.y, thread.groups});
                m_pending.push_back({instruction.x, thread.groups});
                break;
            case Op::Save:
                thread.groups[instruction.x] = pos;
                m_pending.push_back({thread.pc + 1, thread.groups});
                break;
            case Op::Set:
            case Op::Match:
                list.push_back(thread);
                break;
            default:
                if (Holds(subject, instruction, pos)) m_pending.push_back({thread.pc + 1, thread.groups});
                break;
        }
    }
}

bool LineRegex::Search(const Subject& subject, Groups& groups, std::size_t& end) const {
    end = subject.from;
    if (m_program.empty()) return false;
    auto byteAt = [&](std::size_t pos) { return static_cast<unsigned char>(subject.text[pos]); };
    m_marks.assign(m_program.size(), kNone);
    m_current.clear();
    Groups none;
    none.fill(kNone);
    bool matched = false;
    for (std::size_t pos = subject.from;; ++pos) {
        if (!matched && m_current.empty() && m_firstSet != kNoSet) {
            // Nothing under way: go straight to the next byte a match can start with.
            const ByteSet& first = m_sets[m_firstSet];
            while (!AtEnd(subject, pos) && !first.test(byteAt(pos))) ++pos;
        }
        const bool atEnd = AtEnd(subject, pos);
        if (atEnd) end = pos;
        const bool starts = m_loneEnd ? atEnd : m_anchoredStart ? pos == subject.from : !atEnd;
        if (!matched && starts) AddThread(m_current, 0, none, subject, pos);
        if (m_current.empty() && (matched || atEnd)) break;
        m_next.clear();
        for (const Thread& thread : m_current) {
            const Instruction& instruction = m_program[thread.pc];
            if (instruction.op == Op::Match) {
                // The threads after this one are less preferred: they end here.
                groups = thread.groups;
                matched = true;
                break;
            }
            if (!atEnd && m_sets[instruction.x].test(byteAt(pos)))
                AddThread(m_next, thread.pc + 1, thread.groups, subject, pos + 1);
        }
        std::swap(m_current, m_next);
        if (atEnd) break;
    }
    m_current.clear();
    return matched;
}

}  // namespace orvane
