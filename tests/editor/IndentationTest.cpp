// Tests of the indentation Enter repeats: the leading blanks of the line a break was typed on.
#include <gtest/gtest.h>

#include <string>

#include "editor/Indentation.h"
#include "editor/MemoryTextModel.h"

namespace orvane {
namespace {

struct RepeatCase {
    const char* name;
    std::string text;  // the caret at its end, just after the break typed
    std::string blanks;
};

class Repeat : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(Repeat, IsTheLeadingBlanksOfTheLineBefore) {
    const RepeatCase& c = GetParam();
    MemoryTextModel text(c.text);
    EXPECT_EQ(std::string(IndentationToRepeat(text, text.Length())), c.blanks);
}

INSTANTIATE_TEST_SUITE_P(Cases, Repeat,
                         ::testing::Values(RepeatCase{"Spaces", "  a\r\n", "  "},
                                           RepeatCase{"TabsAndSpacesAsTheyAre", "\t \tb\r\n", "\t \t"},
                                           RepeatCase{"NoBlanks", "a  \r\n", ""},
                                           RepeatCase{"ABlankLine", "   \r\n", "   "},
                                           RepeatCase{"AnEmptyLine", "  a\r\n\r\n", ""},
                                           RepeatCase{"LfBreak", "  a\n", "  "},
                                           RepeatCase{"CrBreak", "\ta\r", "\t"},
                                           RepeatCase{"OnlyTheLineBefore", "    x\r\n  y\r\n", "  "},
                                           RepeatCase{"FirstLine", "  ", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvane
