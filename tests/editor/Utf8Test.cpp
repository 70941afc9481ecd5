// Tests of the UTF-8 check: the forms that are and are not well-formed, whole and cut into pieces.
#include <gtest/gtest.h>

#include <string>

#include "editor/Utf8.h"
#include "tests/support/Bytes.h"
#include "tests/support/Pieces.h"

namespace orvane {
namespace {

using test::Bytes;

struct Case {
    const char* name;
    std::string bytes;
    bool valid;
};

const Case kCases[] = {
    {"empty", "", true},
    {"ASCII", "<P>Hello, world.</P>\r\n", true},
    {"NUL bytes", Bytes("a\0b\0\0"), true},
    {"control characters and DEL", "\x01\x1f\x7f\t\r\n", true},
    {"two bytes, lowest", "\xc2\x80", true},
    {"two bytes, e acute", "caf\xc3\xa9", true},
    {"two bytes, highest", "\xdf\xbf", true},
    {"three bytes, lowest", "\xe0\xa0\x80", true},
    {"three bytes, euro sign", "\xe2\x82\xac", true},
    {"three bytes, before the surrogates", "\xed\x9f\xbf", true},
    {"three bytes, after the surrogates", "\xee\x80\x80", true},
    {"three bytes, U+FFFF", "\xef\xbf\xbf", true},
    {"byte order mark", "\xef\xbb\xbf<HTML>", true},
    {"four bytes, lowest", "\xf0\x90\x80\x80", true},
    {"four bytes, emoji", "\xf0\x9f\x98\x80", true},
    {"four bytes, U+10FFFF", "\xf4\x8f\xbf\xbf", true},
    {"mixed", "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80z", true},

    {"Latin-1 e acute", "caf\xe9", false},
    {"Latin-1 between ASCII", "na\xefve text", false},
    {"stray continuation byte", "a\x80z", false},
    {"continuation byte at the start", "\xbf", false},
    {"overlong two bytes, C0", "\xc0\x80", false},
    {"overlong two bytes, C1", "\xc1\xbf", false},
    {"overlong three bytes", "\xe0\x9f\xbf", false},
    {"overlong four bytes", "\xf0\x8f\xbf\xbf", false},
    {"surrogate, lowest", "\xed\xa0\x80", false},
    {"surrogate, highest", "\xed\xbf\xbf", false},
    {"above U+10FFFF", "\xf4\x90\x80\x80", false},
    {"lead byte F5", "\xf5\x80\x80\x80", false},
    {"lead byte FF", "\xff", false},
    {"lead byte FE", "\xfe\xfe", false},
    {"two-byte sequence cut short at the end", "abc\xc3", false},
    {"three-byte sequence cut short at the end", "abc\xe2\x82", false},
    {"four-byte sequence cut short at the end", "abc\xf0\x9f\x98", false},
    {"sequence cut short by ASCII", "\xc3z", false},
    {"sequence cut short by a lead byte", "\xe2\xc3\xa9", false},
    {"one continuation byte too many", "\xc3\xa9\xa9", false},
    {"invalid byte after a long ASCII run", std::string(4096, 'x') + "\xe9", false},
    {"valid character after a long ASCII run", std::string(4096, 'x') + "\xc3\xa9", true},
};

TEST(Utf8, WholeTexts) {
    for (const Case& c : kCases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.name;
    }
}

// The same answer however the text is cut: in two at every place, and byte by byte.
TEST(Utf8, TextsInPieces) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        for (const test::Cut& cut : test::WaysToCut(c.bytes)) {
            Utf8Validator validator;
            for (std::string_view piece : cut.pieces) validator.Feed(piece);
            EXPECT_EQ(validator.IsValid(), c.valid) << cut.name;
        }
    }
}

// The eight-byte ASCII path must see a high byte wherever it falls in or after a word.
TEST(Utf8, EveryPlaceInAWord) {
    for (std::size_t at = 0; at < 24; ++at) {
        SCOPED_TRACE(at);
        std::string text(24, 'a');
        text[at] = '\xe9';
        EXPECT_FALSE(IsValidUtf8(text));
        std::string good(24, 'a');
        good.insert(at, "\xe2\x82\xac");
        EXPECT_TRUE(IsValidUtf8(good));
    }
}

// A character open at the end of a piece is not yet a fault; cut short at the very end, it is.
TEST(Utf8, OpenCharacterBetweenPieces) {
    Utf8Validator validator;
    validator.Feed("abc\xf0\x9f");
    EXPECT_TRUE(validator.ValidSoFar());
    EXPECT_FALSE(validator.IsValid());
    validator.Feed("\x98");
    EXPECT_FALSE(validator.IsValid());
    validator.Feed("\x80 more");
    EXPECT_TRUE(validator.IsValid());
    validator.Feed("\xff");
    EXPECT_FALSE(validator.ValidSoFar());
    validator.Feed("plain ASCII cannot make it well-formed again");
    EXPECT_FALSE(validator.IsValid());
}

}  // namespace
}  // namespace orvane
