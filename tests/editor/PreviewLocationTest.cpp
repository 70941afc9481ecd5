// Tests of the element the live preview scrolls to, and of when it is updated.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editor/PreviewLocation.h"
#include "editor/PreviewSchedule.h"

namespace orvane {
namespace {

// Table-driven cases put a caret into small HTML texts and compare the element that
// PreviewElementAt finds with the expected one, if there is one. An element is given as its tag
// name in lower case and its zero-based index among start tags of that name. The schedule tests
// then drive PreviewSchedule by hand, with no timer: Changed, PauseEnded, Wanted and Finished are
// called in the order an editor could produce them. A true result from the last three means that
// an update starts now.
struct LocationCase {
    const char* what;
    std::string text;  // "|" marks the caret, and is not part of the text
    std::optional<PreviewElement> expected;
};

class PreviewLocationTest : public ::testing::TestWithParam<LocationCase> {};

TEST_P(PreviewLocationTest, FindsTheElementAtTheCaret) {
    std::string text = GetParam().text;
    const std::size_t caret = text.find('|');
    // Without the mark, erase would get npos as its position and throw. Once the mark is gone, its
    // index is the caret's offset: in the first case 15, just before the "o" of "two".
    ASSERT_NE(caret, std::string::npos);
    text.erase(caret, 1);
    EXPECT_EQ(PreviewElementAt(text, caret), GetParam().expected) << GetParam().what;
}

// The descriptions contain blanks and punctuation, which a test name may not, so the tests are
// named Case0, Case1 and so on, and the description is printed on failure.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewLocationTest,
    ::testing::Values(
        LocationCase{"text of the second paragraph", "<p>one</p><p>tw|o</p>", PreviewElement{"p", 1}},
        LocationCase{"inside a start tag, any case", "<P>one<DIV><P cl|ass=x>two", PreviewElement{"p", 1}},
        LocationCase{"after an end tag: the element around it", "<div><p>a</p><p>b</p> |</div>",
                     PreviewElement{"div", 0}},
        LocationCase{"an end tag left out: the next li ends the first", "<ul><li>a<li>b|</ul>",
                     PreviewElement{"li", 1}},
        LocationCase{"tags in a comment are not counted", "<!-- <p>x</p> --><p>|y</p>",
                     PreviewElement{"p", 0}},
        LocationCase{"tags in a script are not counted", "<script>'<p>'</script><p>|y</p>",
                     PreviewElement{"p", 0}},
        LocationCase{"caret in a script's text", "<p>a</p><script>var s = '<p>|';</script>",
                     PreviewElement{"script", 0}},
        LocationCase{"after a void element only", "<img src=a.png> |", PreviewElement{"img", 0}},
        LocationCase{"a start tag right after the caret is not yet reached", "<p>a</p>|<p>b</p>",
                     PreviewElement{"p", 0}},
        LocationCase{"no start tag before the caret", "text | <p>", std::nullopt},
        LocationCase{"a caret in the text of a DOCTYPE", "<!DOCTYPE |html>", std::nullopt}),
    [](const ::testing::TestParamInfo<LocationCase>& info) { return "Case" + std::to_string(info.index); });

// One update at a time; changes made while one is in flight start the next when it finishes,
// once their pause has ended.
TEST(PreviewScheduleTest, OneUpdateInFlightAndTheLastChangeFollows) {
    PreviewSchedule schedule;
    EXPECT_FALSE(schedule.PauseEnded()) << "nothing changed";
    schedule.Changed();
    EXPECT_TRUE(schedule.PauseEnded());
    EXPECT_TRUE(schedule.InFlight());
    schedule.Changed();
    EXPECT_FALSE(schedule.PauseEnded()) << "one in flight";
    // This change comes after a pause that already ended in flight. It must not withdraw the
    // update which that pause asked for.
    schedule.Changed();
    EXPECT_TRUE(schedule.Finished()) << "the pause of the changes meanwhile has ended: the next starts";
    EXPECT_FALSE(schedule.Finished()) << "nothing changed since";
    EXPECT_FALSE(schedule.InFlight());
}

TEST(PreviewScheduleTest, ChangesWhosePauseHasNotEndedWaitForIt) {
    PreviewSchedule schedule;
    EXPECT_TRUE(schedule.Wanted());
    schedule.Changed();
    // No PauseEnded came while the update was in flight, so Finished starts nothing and leaves the
    // change to the PauseEnded that follows.
    EXPECT_FALSE(schedule.Finished()) << "still typing: the pause decides";
    EXPECT_TRUE(schedule.PauseEnded());
}

TEST(PreviewScheduleTest, WantedWhileInFlightFollowsIt) {
    PreviewSchedule schedule;
    EXPECT_TRUE(schedule.Wanted());
    EXPECT_FALSE(schedule.Wanted());
    // The refused Wanted was remembered. It needs no pause of its own, so Finished starts its
    // update at once.
    EXPECT_TRUE(schedule.Finished());
    schedule.Reset();
    EXPECT_FALSE(schedule.InFlight());
    EXPECT_FALSE(schedule.PauseEnded());
}

}  // namespace
}  // namespace orvane
