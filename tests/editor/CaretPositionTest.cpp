// Tests of the caret's line and column over a memory model: characters as the edit control counts
// them, tabs to the next stop, the byte-order mark, and marks along a long line that stay right
// through moves and edits.
#include <gtest/gtest.h>

#include <string>

#include "editor/CaretPosition.h"
#include "editor/MemoryTextModel.h"

namespace orvane {
namespace {

struct PlaceCase {
    const char* name;
    std::string text;
    std::size_t caret;
    TextEncoding encoding;
    int tabWidth;
    CaretPlace place;
};

class Place : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Place, IsTheCaretLineAndColumnFromOne) {
    const PlaceCase& c = GetParam();
    MemoryTextModel text(c.text, {c.caret, c.caret});
    text.SetEncoding(c.encoding);
    CaretPositionTracker tracker(text);
    tracker.SetTabWidth(c.tabWidth);
    const CaretPlace place = tracker.Current();
    EXPECT_EQ(place.line, c.place.line);
    EXPECT_EQ(place.column, c.place.column);
}

constexpr auto U = TextEncoding::Utf8;
constexpr auto L = TextEncoding::Latin1;

INSTANTIATE_TEST_SUITE_P(
    Cases, Place,
    ::testing::Values(
        PlaceCase{"Start", "abc", 0, U, 8, {1, 1}}, PlaceCase{"AfterLetters", "abc", 3, U, 8, {1, 4}},
        PlaceCase{"SecondLineCrlf", "ab\r\ncd", 6, U, 8, {2, 3}},
        PlaceCase{"SecondLineLf", "ab\ncd", 4, U, 8, {2, 2}},
        PlaceCase{"SecondLineCr", "ab\rcd", 4, U, 8, {2, 2}},
        PlaceCase{"EmptyLineAfterTheLastBreak", "a\r\n", 3, U, 8, {2, 1}},
        PlaceCase{"TabFromTheStart", "\tx", 1, U, 8, {1, 9}},
        PlaceCase{"LetterAfterATab", "\tx", 2, U, 8, {1, 10}},
        PlaceCase{"TabAfterThreeLetters", "abc\tx", 4, U, 8, {1, 9}},
        PlaceCase{"TabOnAStopGoesToTheNext", "12345678\tx", 9, U, 8, {1, 17}},
        PlaceCase{"TabWidthFour", "ab\tc", 3, U, 4, {1, 5}},
        PlaceCase{"TabWidthOne", "a\t\tb", 3, U, 1, {1, 4}},
        PlaceCase{"TwoByteCharacterIsOne", "h\xC3\xA9llo", 3, U, 8, {1, 3}},
        PlaceCase{"FourByteCharacterIsOne", "\xF0\x9F\x98\x80x", 5, U, 8, {1, 3}},
        PlaceCase{"EightBitBytesAreOneEach", "h\xC3\xA9llo", 3, L, 8, {1, 4}},
        PlaceCase{"EightBitHighByte", "caf\xE9!", 4, L, 8, {1, 5}},
        PlaceCase{"StrayByteIsOneInUtf8", "\xFFx", 2, U, 8, {1, 3}},
        PlaceCase{"CutShortSequenceBytesAreOneEach", "\xE2\x82x", 3, U, 8, {1, 4}},
        PlaceCase{"ByteOrderMarkIsNoColumn",
                  "\xEF\xBB\xBF"
                  "ab",
                  3,
                  U,
                  8,
                  {1, 1}},
        PlaceCase{"AfterTheByteOrderMark",
                  "\xEF\xBB\xBF"
                  "a\tb",
                  5,
                  U,
                  8,
                  {1, 9}},
        PlaceCase{"MarkBytesAreCharactersInEightBit",
                  "\xEF\xBB\xBF"
                  "ab",
                  3,
                  L,
                  8,
                  {1, 4}},
        PlaceCase{"ByteOrderMarkOnlyOnTheFirstLine", "\xEF\xBB\xBF\r\n\xEF\xBB\xBF", 8, U, 8, {2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// A line longer than several marks' spacing, all ASCII so that the marks fall on known bytes,
// with tabs and a multi-byte character between them.
std::string LongLine() {
    std::string line;
    while (line.size() < 5 * CaretPositionTracker::kMarkSpacing) line += "ab\tcd \xC3\xA9 xyz\t";
    return "first\r\n" + line + "\r\nlast";
}

// The column a tracker with no marks finds: the walk from the start of the caret's line.
CaretPlace Fresh(const MemoryTextModel& text, int tabWidth) {
    CaretPositionTracker fresh(text);
    fresh.SetTabWidth(tabWidth);
    return fresh.Current();
}

struct Step {
    enum Kind { Move, Replace, TabWidth } kind;
    std::size_t from, to = 0;
    std::string text = {};
};

// After each move or edit, the tracker that keeps its marks finds what a fresh count finds.
TEST(CaretPositionTracker, MarksAlongALongLineStayRightThroughMovesAndEdits) {
    MemoryTextModel text(LongLine());
    const std::size_t s = 7 + CaretPositionTracker::kMarkSpacing;  // about where marks fall
    const std::size_t end = text.Length() - 6;                     // the end of the long line
    const Step steps[] = {
        {Step::Move, end},       {Step::Move, s + 10},
        {Step::Move, 3 * s},     {Step::Replace, 2 * s, 2 * s, "\t\t"},  // tabs before the caret, past a mark
        {Step::Move, 3 * s + 2}, {Step::Replace, 3 * s + 2, 3 * s + 2, "q"},  // typing at the caret
        {Step::Move, 3 * s + 3}, {Step::Replace, 3 * s + 2, 3 * s + 3, ""},   // and deleting it again
        {Step::Move, 3 * s + 2}, {Step::Replace, 100, 120, ""},  // a deletion near the line's start
        {Step::Move, end - 20},  {Step::Replace, 3, 3, "\r\n"},  // a line break before the line
        {Step::Move, end - 18},  {Step::TabWidth, 3},
        {Step::Move, end - 50},  {Step::Move, 2},
    };
    CaretPositionTracker tracker(text);
    int tabWidth = 8;
    for (const Step& step : steps) {
        if (step.kind == Step::Move) {
            text.SetSelection(step.from, step.from, true);
        } else if (step.kind == Step::Replace) {
            text.ReplaceRange(step.from, step.to, step.text);
            tracker.TextChanged(step.from);
        } else {
            tabWidth = static_cast<int>(step.from);
            tracker.SetTabWidth(tabWidth);
        }
        const CaretPlace expected = Fresh(text, tabWidth);
        const CaretPlace found = tracker.Current();
        EXPECT_EQ(found.line, expected.line) << "at " << text.CaretPosition();
        EXPECT_EQ(found.column, expected.column) << "at " << text.CaretPosition();
    }
}

// An edit can make one character of bytes left before it and a byte it brings: a mark between those
// earlier bytes no longer lies between characters and must not be counted from.
TEST(CaretPositionTracker, AnEditThatJoinsACharacterAcrossAMarkIsCountedAgain) {
    const std::size_t spacing = CaretPositionTracker::kMarkSpacing;
    std::string line(3 * spacing, 'a');
    // A euro sign cut short: two characters of one byte each, and a mark between them.
    line[spacing - 1] = '\xE2';
    line[spacing] = '\x82';
    MemoryTextModel text(line, {line.size(), line.size()});
    CaretPositionTracker tracker(text);
    ASSERT_EQ(tracker.Current().column, 3 * spacing + 1);
    text.ReplaceRange(spacing + 1, spacing + 2, "\xAC");  // the euro sign whole: one character
    tracker.TextChanged(spacing + 1);
    EXPECT_EQ(tracker.Current().column, 3 * spacing - 1);
    EXPECT_EQ(Fresh(text, 8).column, 3 * spacing - 1);
}

}  // namespace
}  // namespace orvane
