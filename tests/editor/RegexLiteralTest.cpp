// The literal bytes every match of an expression holds: a table of expressions of the edit
// control's syntax and the run each must give (empty where none is certain).
#include <gtest/gtest.h>

#include <string>

#include "editor/RegexLiteral.h"

using namespace orvane;

namespace {

struct Case {
    const char* pattern;
    const char* literal;
};

const Case kCases[] = {
    {"zq[0-9]x", "zq"},
    {"<(/?)B>", "B>"},  // groups match no byte; the optional "/" splits the runs
    {"ab*cd", "cd"},    // an optional byte is no part of a run
    {"ab?cd", "cd"},
    {"xab+cd", "xab"},  // a repeated byte ends its run
    {"ab+?cd", "ab"},   // lazy, still at least one
    {"^abc", "abc"},    // the anchors match no byte
    {"abc$", "abc"},
    {"a^b$c", "a^b$c"},  // elsewhere they stand for themselves
    {"a.bc", "bc"},
    {"[xyz]abc[a-z]", "abc"},
    {"[]abc]de", "de"},  // "]" first in a set stands for itself
    {"[^-]x]yz", "yz"},
    {"a\\.bcd", "bcd"},   // escapes are left out, whatever they stand for
    {"\\x41BCD", "BCD"},  // \xHH takes its two digits along
    {"\\<word\\>", "word"},
    {"[0-9][a-z]", ""},
    {"a*", ""},
    {"[abc", ""},  // not closed: nothing is certain
    {"(ab)(cd)", "ab"},
    {"caf\xC3\xA9", "caf\xC3\xA9"},
    {"ab\r\ncde", "cde"},  // line breaks (the bytes themselves) are in no match
};

TEST(RegexLiteral, GivesTheLongestRunOfBytesEveryMatchHolds) {
    for (const Case& c : kCases) EXPECT_EQ(RequiredLiteral(c.pattern), c.literal) << c.pattern;
}

TEST(RegexLiteral, GivesNothingForAnExpressionWithANulByte) {
    EXPECT_EQ(RequiredLiteral(std::string("ab\0cd$", 6)), "");
}

}  // namespace
