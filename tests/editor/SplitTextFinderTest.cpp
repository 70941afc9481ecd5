// The search over a text in two parts against FindInText over the same bytes in one: every join
// position of small texts (UTF-8, invalid UTF-8, 8-bit, NUL bytes, CRLF), every start, both
// directions, bounded ranges, with and without match case and whole word.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "editor/SplitTextFinder.h"
#include "editor/TextFinder.h"

using namespace orvane;

namespace {

struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> patterns;
};

const Case kCases[] = {
    {"ascii words", "The the_ theme, THE the.\r\nthe", {"the", "THE", "t", "e,", "the.", "\r\n", "he the"}},
    {"utf-8", "é\xC3\xA9x €€ 𝄞a É café", {"é", "\xA9", "\x82\xAC", "€", "€€", "a", "\xF0\x9D", "é c", "caf"}},
    {"invalid utf-8",
     "a\xE2\x82 \x80\xC3\xA9\x80 \xC3\xC3\xA9b\xFF",
     {"\x80", "\xC3", "\xA9", "\xC3\xA9", "b\xFF", "\x82 "}},
    {"nul bytes", std::string("a\0b a\0B\0", 9), {std::string("\0", 1), std::string("a\0b", 3), "b"}},
    {"8-bit", "caf\xE9 CAF\xC9 \xE9t\xE9", {"\xE9", "caf\xE9", "\xC9", "t\xE9", "\xE9t"}},
    {"repeats", "aaaa-aa--aaa", {"aa", "aaa", "-", "--", "a-a"}},
};

struct Options {
    bool matchCase, wholeWord;
};
constexpr Options kOptions[] = {{false, false}, {true, false}, {false, true}, {true, true}};
constexpr TextEncoding kEncodings[] = {TextEncoding::Utf8, TextEncoding::Latin1};

std::string Describe(const RangeMatch& match) {
    return match.found ? std::to_string(match.start) + ".." + std::to_string(match.end) : "none";
}

TEST(SplitTextFinder, FindsWhatTheSearchInOnePieceFindsWhereverThePartsJoin) {
    for (const Case& c : kCases) {
        const std::size_t size = c.text.size();
        for (std::size_t joint = 0; joint <= size; ++joint) {
            const std::string_view whole(c.text);
            const SplitText parts{whole.substr(0, joint), whole.substr(joint)};
            for (const std::string& pattern : c.patterns)
                for (const Options options : kOptions)
                    for (const TextEncoding encoding : kEncodings)
                        for (std::size_t from = 0; from <= size + 1; ++from) {
                            // Forwards and backwards over the rest of the text, and over a range
                            // just long enough for one match, or one byte short of it.
                            const std::size_t span = pattern.size() + (from % 2);
                            const std::size_t ends[] = {size + 1, 0, from + span,
                                                        from >= span ? from - span : 0};
                            for (const std::size_t to : ends) {
                                RangeSearch search;
                                search.pattern = pattern;
                                search.matchCase = options.matchCase;
                                search.wholeWord = options.wholeWord;
                                search.from = from;
                                search.to = to;
                                const RangeMatch expected = FindInText(whole, encoding, search);
                                const RangeMatch found = FindPlainInParts(parts, encoding, search);
                                ASSERT_EQ(Describe(found), Describe(expected))
                                    << c.name << ": \"" << pattern << "\" joined at " << joint << ", from "
                                    << from << " to " << to << (options.matchCase ? ", match case" : "")
                                    << (options.wholeWord ? ", whole word" : "")
                                    << (encoding == TextEncoding::Utf8 ? ", UTF-8" : ", 8-bit");
                            }
                        }
        }
    }
}

// A match wider than the scan's sixteen bytes at a time, lying across the join, in a text long
// enough that most of it is scanned in blocks.
TEST(SplitTextFinder, FindsLongMatchesAcrossTheJoinInLongText) {
    std::string text(300, '.');
    const std::string pattern = "Needle-In-A-Haystack-Of-Dots";
    text.replace(150, pattern.size(), pattern);
    std::string lower = pattern;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (std::size_t joint = 140; joint <= 190; ++joint) {
        const SplitText parts{std::string_view(text).substr(0, joint), std::string_view(text).substr(joint)};
        for (const bool backwards : {false, true}) {
            RangeSearch search;
            search.pattern = lower;
            search.from = backwards ? text.size() : 0;
            search.to = backwards ? 0 : text.size();
            const RangeMatch found = FindPlainInParts(parts, TextEncoding::Utf8, search);
            EXPECT_EQ(Describe(found), "150.." + std::to_string(150 + pattern.size())) << joint;
            search.matchCase = true;
            EXPECT_FALSE(FindPlainInParts(parts, TextEncoding::Utf8, search).found) << joint;
        }
    }
}

}  // namespace
