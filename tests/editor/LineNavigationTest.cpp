// Tests of Go to Line over a memory model: the caret's line, and the move to a line's start with
// nothing selected, the text unmodified and an off-screen line brought to the top.
#include <gtest/gtest.h>

#include <string>

#include "editor/LineNavigation.h"
#include "editor/MemoryTextModel.h"

namespace orvane {
namespace {

// A memory model with a screen of `shown` lines from `first`, which only ScrollLineToTop moves.
class ScreenModel : public MemoryTextModel {
public:
    ScreenModel(std::string text, std::size_t first, std::size_t shown)
        : MemoryTextModel(std::move(text)), first(first), shown(shown) {}

    bool LineOnScreen(std::size_t line) const override { return line >= first && line < first + shown; }
    void ScrollLineToTop(std::size_t line) override {
        first = line;
        ++scrolls;
    }

    std::size_t first, shown;
    int scrolls = 0;
};

struct CaretCase {
    const char* name;
    std::string text;
    std::size_t anchor, caret;
    std::size_t number;
};

class CaretLine : public ::testing::TestWithParam<CaretCase> {};

TEST_P(CaretLine, IsTheLineOfTheCaretFromOne) {
    const CaretCase& c = GetParam();
    MemoryTextModel text(c.text);
    text.SetSelection(c.anchor, c.caret, true);
    EXPECT_EQ(CaretLineNumber(text), c.number);
}

INSTANTIATE_TEST_SUITE_P(GoToLine, CaretLine,
                         ::testing::Values(CaretCase{"EmptyText", "", 0, 0, 1},
                                           CaretCase{"SecondLine", "one\r\ntwo\r\n", 6, 6, 2},
                                           CaretCase{"AfterTheLastBreak", "one\r\ntwo\r\n", 10, 10, 3},
                                           CaretCase{"BetweenCrAndLf", "one\r\ntwo", 4, 4, 1},
                                           CaretCase{"EachKindOfBreak", "a\rb\nc\r\nd", 7, 7, 4},
                                           CaretCase{"CaretBeforeTheAnchor", "one\r\ntwo\r\nthree", 12, 1, 1},
                                           CaretCase{"CaretAfterTheAnchor", "one\r\ntwo\r\nthree", 1, 12, 3}),
                         [](const ::testing::TestParamInfo<CaretCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(GoToLine, PutsTheCaretAtTheLineStartWithNothingSelectedAndTheTextUnmodified) {
    const std::string lines = "one\r\ntwo\rthree\nfour";
    const std::size_t starts[] = {0, 5, 9, 15};
    for (std::size_t number = 1; number <= 4; ++number) {
        MemoryTextModel text(lines);
        text.SetSelection(2, 12, true);
        GoToLineNumber(text, number);
        EXPECT_EQ(text.GetSelection().start, starts[number - 1]) << number;
        EXPECT_EQ(text.GetSelection().end, starts[number - 1]) << number;
        EXPECT_EQ(text.GetText(), lines);
        EXPECT_FALSE(text.IsModified());
        EXPECT_FALSE(text.CanUndo());
        // Not scrolled to the caret: an off-screen line is brought to the top instead.
        EXPECT_TRUE(text.LastSelectionNoScroll());
    }
}

TEST(GoToLine, ANumberBeyondTheLastLineIsTheLast) {
    MemoryTextModel text("one\r\ntwo");
    GoToLineNumber(text, 9);
    EXPECT_EQ(text.CaretPosition(), 5u);
}

// Lines 10 to 19 show: a line among them leaves the screen where it is, any other goes to its top.
TEST(GoToLine, BringsAnOffScreenLineToTheTop) {
    std::string lines;
    for (int i = 0; i < 40; ++i) lines += "line\r\n";
    const struct {
        std::size_t number, first;
        int scrolls;
    } cases[] = {{11, 10, 0}, {20, 10, 0}, {21, 20, 1}, {10, 9, 1}, {1, 0, 1}, {41, 40, 1}};
    for (const auto& c : cases) {
        ScreenModel text(lines, 10, 10);
        GoToLineNumber(text, c.number);
        EXPECT_EQ(text.first, c.first) << c.number;
        EXPECT_EQ(text.scrolls, c.scrolls) << c.number;
        EXPECT_EQ(text.CaretPosition(), (c.number - 1) * 6) << c.number;
    }
}

}  // namespace
}  // namespace orvane
