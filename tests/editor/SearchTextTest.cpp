// Tests of what a search takes from the document: the selection as a text to look for, and
// whether a typed text can be in a document of an encoding at all.
#include <gtest/gtest.h>

#include <string>

#include "editor/MemoryTextModel.h"
#include "editor/SearchText.h"

namespace orvane {
namespace {

struct SelectionCase {
    const char* name;
    std::string text;
    std::size_t start, end;
    TextEncoding encoding;
    bool taken;  // the selected bytes are the text to look for
};

const SelectionCase kSelections[] = {
    {"a word", "<b>bold</b>", 3, 7, TextEncoding::Utf8, true},
    {"nothing selected", "<b>bold</b>", 3, 3, TextEncoding::Utf8, false},
    {"over a CRLF", "one\r\ntwo", 1, 6, TextEncoding::Utf8, false},
    {"over a lone CR", "one\rtwo", 1, 6, TextEncoding::Utf8, false},
    {"up to a line break", "one\r\ntwo", 0, 3, TextEncoding::Utf8, true},
    {"NUL bytes", std::string("a\0b", 3), 0, 3, TextEncoding::Utf8, true},
    {"UTF-8 characters", "caf\xc3\xa9", 0, 5, TextEncoding::Utf8, true},
    {"half a character", "caf\xc3\xa9", 0, 4, TextEncoding::Utf8, false},
    {"invalid UTF-8", "a\xff", 0, 2, TextEncoding::Utf8, false},
    {"the same bytes in 8-bit text", "a\xff", 0, 2, TextEncoding::Latin1, true},
};

class SelectedSearch : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectedSearch, IsOneLineOfTextInTheEncoding) {
    const SelectionCase& c = GetParam();
    MemoryTextModel text(c.text, {c.start, c.end});
    text.SetEncoding(c.encoding);
    const std::optional<std::string_view> selected = SelectedSearchBytes(text);
    ASSERT_EQ(selected.has_value(), c.taken);
    if (c.taken) {
        EXPECT_EQ(*selected, c.text.substr(c.start, c.end - c.start));
        // Read in place: the bytes are the model's own.
        EXPECT_EQ(selected->data(), text.TextView().data() + c.start);
    }
}

INSTANTIATE_TEST_SUITE_P(Search, SelectedSearch, ::testing::ValuesIn(kSelections),
                         [](const ::testing::TestParamInfo<SelectionCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

TEST(Search, AnEightBitDocumentHoldsOnlyLatin1Characters) {
    EXPECT_TRUE(EncodingHolds(TextEncoding::Latin1, U"caf\u00e9 \u00ff"));
    EXPECT_FALSE(EncodingHolds(TextEncoding::Latin1, U"\u20ac5"));
    EXPECT_FALSE(EncodingHolds(TextEncoding::Latin1, U"a\U0001F600"));
    EXPECT_TRUE(EncodingHolds(TextEncoding::Utf8, U"\u20ac5 \U0001F600"));
    EXPECT_TRUE(EncodingHolds(TextEncoding::Latin1, U""));
}

}  // namespace
}  // namespace orvane
