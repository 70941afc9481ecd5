// Regular expressions of the edit control's syntax, matched within one line with bounded work.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The syntax of the edit control's own expressions, with ( ) for groups:
//   c        a byte stands for itself, except the special . \ [ ] * + ? ( ) and ^ $ (see below)
//   .        any byte
//   [set]    one byte of the set, [^set] one byte not in it; a-z ranges; - or ] first, or - last,
//            stand for themselves; \d \s \w and the escapes below also work inside
//   \d \D    a decimal digit, anything else; \s \S white space (space, \t \n \r \f \v), anything
//            else; \w \W a word byte (A-Z a-z 0-9 _ and every byte from 0x80), anything else
//   \a \b \f \n \r \t \v   those control characters; \xHH the byte HH; \c any other c itself
//   * + ?    after one of the above: zero or more, one or more, zero or one, as many as the rest
//            of the expression allows; *? and +? as few, except at the very end of the expression,
//            where nothing follows to stop them and they take as many. Nothing else repeats.
//   ( )      a group, numbered from 1 in the order it opens, at most 9
//   \< \>    the start and the end of a word (word bytes as for \w)
//   ^ $      the start of the line at the start of the expression, the end of the line at its
//            end; elsewhere they stand for themselves
// Without match case, the ASCII letters of the expression and its sets match either case; an
// escaped letter (\A) matches only itself. Matching is by bytes: a match may start or end inside a
// UTF-8 character, which the caller can widen to whole characters.
// Two differences from the edit control's engine: back-references (\1 to \9 in the expression)
// are refused as not valid, since matching them needs backtracking without bound; and ? after a
// set or a class matches at most one byte, where the control's takes as many as it can.
// The work is at most the line's length times the expression's, with no recursion, whatever the
// expression: threads of one pass (Pike's method), earlier-starting and preferred ones winning,
// so that matches and groups are those a backtracking engine finds.
class LineRegex {
public:
    static constexpr std::size_t kGroups = 10;  // the whole match and groups 1 to 9
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Where to search: from `from` to the end of its line (a CR, an LF or the end of the text)
    // or to `bound`, whichever comes first. `from` must not lie between a CR and its LF.
    struct Subject {
        std::string_view text;
        std::size_t from = 0, bound = 0;
    };
    // Start and end of the match (0) and of each group; kNone for a group that took no part.
    using Groups = std::array<std::size_t, 2 * kGroups>;

    // Compiles the expression; the reason when it is not valid (then nothing matches), else empty.
    std::string Compile(std::string_view pattern, bool matchCase);

    // The first match in the subject: the one that starts first, from `from` on. An expression
    // that can match nothing is tried at each byte before the end, and at the end only when it
    // starts with ^ or is a lone $. When there is none, `end` is set to where the part ended (its
    // line's end, or the bound). The work is what lies between `from` and where it stops.
    bool Search(const Subject& subject, Groups& groups, std::size_t& end) const;

private:
    enum class Op : std::uint8_t { Set, Split, Jump, Save, LineStart, LineEnd, WordStart, WordEnd, Match };
    struct Instruction {
        Op op;
        std::uint32_t x = 0, y = 0;  // Set: the set; Split: preferred, other; Jump: x; Save: slot
    };
    struct Thread {
        std::uint32_t pc;
        Groups groups;
    };

    // Whether the search part ends at pos.
    static bool AtEnd(const Subject& subject, std::size_t pos);
    bool Holds(const Subject& subject, const Instruction& instruction, std::size_t pos) const;
    // Adds the thread at pc and what it reaches without reading a byte, in order of preference.
    void AddThread(std::vector<Thread>& list, std::uint32_t pc, const Groups& groups, const Subject& subject,
                   std::size_t pos) const;

    std::vector<Instruction> m_program;
    std::vector<std::bitset<256>> m_sets;
    bool m_anchoredStart = false;  // starts with ^
    bool m_loneEnd = false;        // is $ alone
    // The bytes a match must start with, when the expression starts with a byte it cannot skip.
    std::uint32_t m_firstSet = kNoSet;
    static constexpr std::uint32_t kNoSet = static_cast<std::uint32_t>(-1);
    // Working space of Search, kept so that searching line after line does not allocate: the
    // position at which each instruction last joined a list, and the lists.
    mutable std::vector<std::size_t> m_marks;
    mutable std::vector<Thread> m_pending, m_current, m_next;
};

}  // namespace orvane
