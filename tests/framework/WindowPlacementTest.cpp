// Tests of the stored window placement text: what is read, what is refused, what is written.
#include <gtest/gtest.h>

#include <string>

#include "framework/WindowPlacement.h"

namespace orvane {
namespace {

// Every field that is set differs from its neighbours or forms a pair, with minimum, maximum and
// rectangle all distinct, so fields written in the wrong order show in the text.
WindowPlacement Sample() {
    WindowPlacement p;
    p.flags = WPF_RESTORETOMAXIMIZED;
    p.showCmd = SW_SHOWMAXIMIZED;
    p.minX = -1;
    p.minY = -1;
    p.maxX = -4;
    p.maxY = -4;
    p.left = 40;
    p.top = 30;
    p.right = 840;
    p.bottom = 630;
    return p;
}

TEST(WindowPlacement, FormatsTheTenFieldsWithCommasAndReadsThemBack) {
    const std::string text = FormatWindowPlacement(Sample());
    // The order is flags, show command, minimum x and y, maximum x and y, then left, top, right
    // and bottom. The length is not among them; reading sets it to kPlacementLength.
    EXPECT_EQ(text, "2,3,-1,-1,-4,-4,40,30,840,630");
    const auto read = ParseWindowPlacement(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, Sample());
    EXPECT_EQ(read->length, kPlacementLength);
}

// Two unsigned fields of 5 digits, eight signed ones of 6 characters such as "-32768", and 9
// commas: 10 + 48 + 9 = 67.
TEST(WindowPlacement, TheLongestTextIsSixtySevenCharacters) {
    WindowPlacement p;
    p.flags = p.showCmd = 65535;
    p.minX = p.minY = p.maxX = p.maxY = p.left = p.top = p.right = p.bottom = -32768;
    const std::string text = FormatWindowPlacement(p);
    EXPECT_EQ(text.size(), kPlacementTextMax);
    EXPECT_EQ(ParseWindowPlacement(text), p);
}

struct ParseCase {
    const char* text;
    bool accepted;
    const char* why;
};

// All ten numbers are needed, and reading stops after the tenth. Blanks are skipped before a
// number but not before a comma, so ", 400" is read while "300 ,400" is refused.
TEST(WindowPlacement, ReadsAsScanfDoes) {
    const ParseCase cases[] = {
        {"0,1,-1,-1,-1,-1,10,20,300,400", true, "plain"},
        {"  0,1, -1,\t-1,\n-1,-1,10,20,300,400", true, "white space before a number is skipped"},
        {"0,1,-1,-1,-1,-1,10,20,300,400 and more", true, "text after the tenth number is ignored"},
        {"0,1,-1,-1,-1,-1,10,20,300,400,99", true, "an eleventh number is ignored"},
        {"0,1,-1,-1,-1,-1,10,20,300,400x", true, "a number ends where a digit cannot continue it"},
        {"+0,+1,-1,-1,-1,-1,+10,20,300,400", true, "a plus sign is a sign"},
        {"0,1,-1,-1,-1,-1,10,20,300", false, "nine numbers"},
        {"0,1,-1,-1,-1,-1,10,20,300,", false, "nine numbers and a comma"},
        {"0,1,-1,-1,x,-1,10,20,300,400", false, "a letter in place of a number"},
        {"0,1,-1,-1,-1,-1,10,20,300,abc", false, "a letter in place of the tenth"},
        {"0,1,-1,-1,-1,-1,10,20,300 ,400", false, "white space before a comma does not match it"},
        {"0;1;-1;-1;-1;-1;10;20;300;400", false, "another separator"},
        {"0,1,-1,-1,-1,-1,10,20,-,400", false, "a sign with no digit"},
        {"", false, "empty"},
        {"          ", false, "only blanks"},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseWindowPlacement(c.text).has_value(), c.accepted) << c.why << ": \"" << c.text << '"';
}

TEST(WindowPlacement, WhatIsReadFromAcceptedTexts) {
    const auto p = ParseWindowPlacement("  2,3, -8 ,-8,0,0,100,50,900,650 trailing");
    ASSERT_FALSE(p) << "the blank after -8 stands before a comma";
    // The same text without that blank is accepted, which shows that the blank alone caused the
    // refusal.
    const auto q = ParseWindowPlacement("  2,3, -8,-8,0,0,100,50,900,650 trailing");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->flags, 2);
    EXPECT_EQ(q->showCmd, 3);
    EXPECT_EQ(q->minX, -8);
    EXPECT_EQ(q->left, 100);
    EXPECT_EQ(q->bottom, 650);
}

TEST(WindowPlacement, NumbersAreKeptInSixteenBits) {
    // Each number keeps its low sixteen bits: 65536 becomes 0, and 70000 becomes 4464. In a signed
    // field 32768 turns into -32768.
    const auto p = ParseWindowPlacement("65536,-1,32768,70000,0,0,0,0,0,0");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->flags, 0);
    EXPECT_EQ(p->showCmd, 65535) << "%u takes a minus sign and wraps";
    EXPECT_EQ(p->minX, -32768);
    EXPECT_EQ(p->minY, 70000 - 65536);
    // Only the acceptance is checked; what such a number is cut down to is left open.
    const auto longDigits = ParseWindowPlacement("0,1,0,0,0,0,0,0,0,123456789012345678901234567890");
    ASSERT_TRUE(longDigits) << "a long number is still one number";
}

TEST(WindowPlacement, ShowStates) {
    // Commands 2, 6 and 7 are minimized and 3 is maximized. The rest, hidden (0) and the unknown
    // 65535 among them, count as normal, so a stored oddity still gives a visible state.
    const std::pair<int, WindowShowState> cases[] = {
        {0, WindowShowState::Normal},     {1, WindowShowState::Normal},    {2, WindowShowState::Minimized},
        {3, WindowShowState::Maximized},  {4, WindowShowState::Normal},    {5, WindowShowState::Normal},
        {6, WindowShowState::Minimized},  {7, WindowShowState::Minimized}, {9, WindowShowState::Normal},
        {65535, WindowShowState::Normal},
    };
    for (auto [cmd, state] : cases)
        EXPECT_EQ(ShowStateOf(static_cast<std::uint16_t>(cmd)), state) << "show command " << cmd;
    EXPECT_EQ(StartShowCommand(SW_SHOWMAXIMIZED, SW_SHOWNORMAL), SW_SHOWMAXIMIZED)
        << "normal keeps the stored state";
    // A start command other than normal wins over the stored state, in both directions.
    EXPECT_EQ(StartShowCommand(SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED), SW_SHOWMINIMIZED);
    EXPECT_EQ(StartShowCommand(SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED), SW_SHOWMAXIMIZED);
}

}  // namespace
}  // namespace orvane
