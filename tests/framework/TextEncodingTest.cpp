// Tests of Latin-1 bytes made from characters, with each way of writing one Latin-1 cannot hold.
#include <gtest/gtest.h>

#include <string>

#include "framework/TextEncoding.h"

namespace orvane {
namespace {

// Characters up to U+00FF become the byte of the same value. Others become one question mark each,
// or a reference with the decimal code: U+20AC is 8364, giving "&#8364;".
TEST(EncodeLatin1, CharactersLatin1CannotHold) {
    struct Case {
        const char* name;
        // One element per character, so U+1F600 gives one question mark and one reference, not two
        // as a surrogate pair might.
        std::u32string characters;
        std::string question, reference;
    };
    const Case cases[] = {
        {"empty", U"", "", ""},
        {"ASCII and Latin-1 stay single bytes", U"caf\u00e9 \u00ff\u0080", "caf\xe9 \xff\x80",
         "caf\xe9 \xff\x80"},
        {"NUL", std::u32string(1, U'\0'), std::string(1, '\0'), std::string(1, '\0')},
        {"the euro sign", U"\u20ac5", "?5", "&#8364;5"},
        {"u-umlaut, euro, a CJK character", U"\u00fc\u20ac\u4e2d", "\xfc??", "\xfc&#8364;&#20013;"},
        {"the first character above Latin-1", U"\u0100", "?", "&#256;"},
        {"a character beyond the BMP", U"a\U0001F600", "a?", "a&#128512;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both ways run on the same input and may differ only where a character is above U+00FF.
        EXPECT_EQ(EncodeLatin1(c.characters, UnheldCharacter::Question), c.question);
        EXPECT_EQ(EncodeLatin1(c.characters, UnheldCharacter::Reference), c.reference);
    }
}

}  // namespace
}  // namespace orvane
