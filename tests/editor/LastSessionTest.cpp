// Tests of the last session: reading it from the profile, replacing it there, and putting a
// reopened document's caret and first line back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/LastSession.h"
#include "editor/MemoryTextModel.h"
#include "framework/MemoryProfile.h"

namespace orvane {
namespace {

using Docs = std::vector<SessionDocument>;

// Checks how a list of open documents is turned into profile text and back, and how one document's
// position is fitted to a text that may have changed. Reading and restoring run over tables of
// cases; writing is compared with the profile's whole text and then read back. The active document
// is counted from 0 in LastSession but from 1 in the profile, so Active=2 reads as 1.
struct ReadCase {
    const char* name;
    std::string profile;
    LastSession expected;
};

// The cases fix how flawed entries read. An Active that names no kept document falls to the last
// one: 3 with two files gives index 1, as does 3 when the third entry repeats the first. Numbers
// are read leniently, "2z" as 2 and " 8 " as 8, while "x" and -5 give 0. Section and key names
// match in any case.
class ReadSession : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadSession, GivesTheDocumentsInOrder) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(ReadLastSession(MemoryProfile(c.profile)), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(LastSession, ReadSession, ::testing::Values(
    ReadCase{"none", "[Settings]\nTabbedWindows=1\n", {}},
    ReadCase{"three", "[Last Session]\nFile1=/w/a.htm\nCaret1=12\nTop1=3\nFile2=/w/b c.htm\nCaret2=0\n"
             "Top2=0\nFile3=/w/c.htm\nCaret3=7\nTop3=1\nActive=2\n",
             {Docs{{"/w/a.htm", 12, 3}, {"/w/b c.htm", 0, 0}, {"/w/c.htm", 7, 1}}, 1}},
    ReadCase{"no active: the last", "[Last Session]\nFile1=/a\nFile2=/b\n", {Docs{{"/a", 0, 0}, {"/b", 0, 0}}, 1}},
    ReadCase{"active beyond the list", "[Last Session]\nFile1=/a\nFile2=/b\nActive=3\n",
             {Docs{{"/a", 0, 0}, {"/b", 0, 0}}, 1}},
    ReadCase{"stops at the first gap", "[Last Session]\nFile1=/a\nFile3=/c\nActive=3\n", {Docs{{"/a", 0, 0}}, 0}},
    ReadCase{"a file listed twice once", "[Last Session]\nFile1=/a\nCaret1=4\nFile2=/b\nFile3=/a\nCaret3=9\n"
             "Active=3\n", {Docs{{"/a", 4, 0}, {"/b", 0, 0}}, 1}},
    ReadCase{"positions not numbers or negative read 0", "[last session]\nfile1=/a\ncaret1=-5\ntop1=x\n"
             "File2=/b\nCaret2= 8 \nTop2=2z\nActive=1\n", {Docs{{"/a", 0, 0}, {"/b", 8, 2}}, 0}}
), [](const auto& info) {
    // Test names in GoogleTest may hold only letters, digits and underscores, so "no active: the
    // last" becomes "no_active__the_last". Names differing only in punctuation would collide.
    std::string name = info.param.name;
    // The cast matters because isalnum is undefined for negative values, which a plain char may
    // hold.
    for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});
// clang-format on

// Every other line of the profile stays; the earlier, longer session leaves nothing behind, and
// what cannot come back as a file (untitled, listed before, a name with a line break) is left out
// without a gap in the numbers.
TEST(LastSession, WritingReplacesTheSectionAsAWhole) {
    // The section stands between two others, and the one after it has a File1 key of its own, so
    // an edit that strays outside the section shows.
    MemoryProfile profile(
        "[Settings]\nTabbedWindows=1\n[Last Session]\nFile1=/old/1.htm\nCaret1=1\nTop1=1\nFile2=/old/2.htm\n"
        "Caret2=2\nTop2=2\nFile3=/old/3.htm\nCaret3=3\nTop3=3\nActive=3\n[Recent File List]\nFile1=/r.htm\n");
    // Of the five documents the first and last are kept. The active index 4 is the last one, which
    // is now second, so Active=2 is written.
    const LastSession session{Docs{{"/w/a.htm", 120, 4},
                                   {"", 5, 0},
                                   {"/w/a.htm", 9, 9},
                                   {"/w/bad\nname.htm", 1, 1},
                                   {" /w/blank .htm", 0, 0}},
                              4};
    ASSERT_TRUE(WriteLastSession(profile, session));
    // The path that starts with a blank is written in quotes, and the read below shows that the
    // blank survives.
    EXPECT_EQ(profile.Text(),
              "[Settings]\nTabbedWindows=1\n[Last Session]\nFile1=/w/a.htm\nCaret1=120\nTop1=4\n"
              "File2=\" /w/blank .htm\"\nCaret2=0\nTop2=0\nActive=2\n[Recent File List]\nFile1=/r.htm\n");
    EXPECT_EQ(ReadLastSession(profile),
              (LastSession{Docs{{"/w/a.htm", 120, 4}, {" /w/blank .htm", 0, 0}}, 1}));

    // An active document that is not kept leaves no number: the last one kept is active.
    ASSERT_TRUE(WriteLastSession(profile, LastSession{Docs{{"/w/a.htm", 0, 0}, {"", 0, 0}}, 1}));
    EXPECT_EQ(profile.Text(),
              "[Settings]\nTabbedWindows=1\n[Last Session]\nFile1=/w/a.htm\nCaret1=0\nTop1=0\n"
              "[Recent File List]\nFile1=/r.htm\n");
    // An empty session must also clear the file written just before, or the read would return it.
    ASSERT_TRUE(WriteLastSession(profile, LastSession{}));
    EXPECT_EQ(ReadLastSession(profile), LastSession{});
}

TEST(LastSession, WrittenAndReadBackIsTheSameSession) {
    MemoryProfile profile;
    // The first of three documents is active, so a lost Active key would show: reading would fall
    // back to index 2. The last path holds brackets, an ampersand and a non-ASCII letter.
    const LastSession session{
        Docs{{"/w/a.htm", 0, 0}, {"/w/b.htm", 1073741824, 250000}, {"/w/ü&[x].htm", 3, 1}}, 0};
    ASSERT_TRUE(WriteLastSession(profile, session));
    EXPECT_EQ(ReadLastSession(profile), session);
}

struct PositionCase {
    const char* name;
    std::string text;
    SessionDocument kept;
    std::size_t caret, topLine;
};

class RestorePosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(RestorePosition, PutsCaretAndTopLineBackWithinTheText) {
    const PositionCase& c = GetParam();
    MemoryTextModel text(c.text, {2, 4});
    RestoreSessionPosition(text, c.kept);
    EXPECT_EQ(text.GetSelection().start, c.caret);
    EXPECT_EQ(text.GetSelection().end, c.caret) << "nothing selected";
    EXPECT_EQ(text.TopLine(), c.topLine);
    // Taking the position out again gives the corrected numbers, not the kept ones.
    EXPECT_EQ(SessionDocumentOf("/f", text), (SessionDocument{"/f", c.caret, c.topLine}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(LastSession, RestorePosition, ::testing::Values(
    PositionCase{"as kept", "a\r\nb\r\nc\r\nd", {"/f", 6, 2}, 6, 2},
    PositionCase{"the start", "a\r\nb", {"/f", 0, 0}, 0, 0},
    PositionCase{"beyond a shrunk file", "a\r\nb", {"/f", 90, 40}, 4, 1},
    PositionCase{"inside a line break", "a\r\nb", {"/f", 2, 0}, 3, 0},
    PositionCase{"inside a character", "x\xC3\xBCy", {"/f", 2, 0}, 3, 0},
    PositionCase{"an empty file", "", {"/f", 5, 3}, 0, 0}
), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});
// clang-format on

TEST(LastSession, OneMessageNamesEveryMissingFile) {
    // The message lists the paths in the order given, one to a line, with no break after the last.
    const std::vector<std::string> paths = {"/w/gone.htm", "/w/no access.htm"};
    EXPECT_EQ(SessionFilesMissingMessage(paths),
              "These files of the last session could not be opened again:\n/w/gone.htm\n/w/no access.htm");
}

}  // namespace
}  // namespace orvane
