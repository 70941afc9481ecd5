// Tests of the recent-file list: order and limits, its profile entries, and its menu captions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/MemoryProfile.h"
#include "framework/RecentFileList.h"

namespace orvane {
namespace {

using Paths = std::vector<std::string>;

// Follows one list through a run of calls, so each expectation builds on the entries left by the
// step before.
TEST(RecentFileList, NewestFirstNoDuplicatesAndTheOldestFallsOff) {
    RecentFileList list;
    for (const char* path : {"/a.htm", "/b.htm", "/c.htm", "/d.htm"}) list.Add(path);
    EXPECT_EQ(list.Entries(), (Paths{"/d.htm", "/c.htm", "/b.htm", "/a.htm"}));
    // A repeated path is moved, not added: d, c, b, a becomes b, d, c, a, and the others keep
    // their order.
    list.Add("/b.htm");
    EXPECT_EQ(list.Entries(), (Paths{"/b.htm", "/d.htm", "/c.htm", "/a.htm"}))
        << "a file opened again moves up";
    // The list is full, so the new path pushes out the last entry, /a.htm, the one file not opened
    // again since.
    list.Add("/e.htm");
    EXPECT_EQ(list.Entries(), (Paths{"/e.htm", "/b.htm", "/d.htm", "/c.htm"})) << "four at most";
    // Adding the front entry once more must not push out another file to make room.
    list.Add("/e.htm");
    EXPECT_EQ(list.Entries().size(), 4u);
    list.Add("");
    EXPECT_EQ(list.Entries().front(), "/e.htm") << "an empty path is no file";
    // The index counts from 0 in the displayed order, so 1 is /b.htm, and the entries behind it
    // close up.
    list.Remove(1);
    EXPECT_EQ(list.Entries(), (Paths{"/e.htm", "/d.htm", "/c.htm"}));
    // An index past the end is ignored, with three entries left to point at.
    list.Remove(7);
    EXPECT_EQ(list.Entries().size(), 3u);
}

TEST(RecentFileList, PathsDifferingOnlyInCaseAreTwoFiles) {
    RecentFileList list;
    list.Add("/w/Page.htm");
    list.Add("/w/page.htm");
    EXPECT_EQ(list.Entries().size(), 2u);
}

TEST(RecentFileList, IsKeptAsFileOneToFourAndEmptyPlacesLoseTheirKeys) {
    // Starts with four keys and a foreign section, so that the later write shows both which keys
    // go and that other settings stay.
    MemoryProfile profile(
        "[Settings]\nAutoInsertTags=1\n[Recent File List]\nFile1=/old1.htm\nFile2=/old2.htm\n"
        "File3=/old3.htm\nFile4=/old4.htm\n");
    RecentFileList list;
    list.ReadList(profile);
    EXPECT_EQ(list.Entries(), (Paths{"/old1.htm", "/old2.htm", "/old3.htm", "/old4.htm"}));

    RecentFileList shorter;
    // Added oldest first: /one.htm ends up in front and is therefore written as File1.
    shorter.Add("/two.htm");
    shorter.Add("/one.htm");
    // Two entries overwrite File1 and File2. File3 and File4 must be deleted, or the next read
    // would bring /old3.htm and /old4.htm back.
    shorter.WriteList(profile);
    EXPECT_EQ(profile.Text(),
              "[Settings]\nAutoInsertTags=1\n[Recent File List]\nFile1=/one.htm\nFile2=/two.htm\n");

    RecentFileList again;
    again.ReadList(profile);
    EXPECT_EQ(again.Entries(), shorter.Entries());
}

TEST(RecentFileList, ReadingClosesGapsSkipsRepeatsAndKeepsLongPathsAndBlanks) {
    const std::string longPath = "/" + std::string(1000, 'd') + "/page.htm";
    // File1 is missing, FILE3 repeats file2 and File5 is out of range, which leaves two entries.
    // The long path has 1 + 1000 + 9 = 1010 bytes and must come back uncut.
    MemoryProfile profile("[recent file list]\nfile2=/b.htm\nFILE3=/b.htm\nFile4=" + longPath +
                          "\nFile5=/e.htm\n");
    MemoryProfile blanks;
    ASSERT_TRUE(blanks.WriteString("Recent File List", "File1", std::string_view("/my docs/ page .htm ")));
    RecentFileList list;
    list.ReadList(profile);
    EXPECT_EQ(list.Entries(), (Paths{"/b.htm", longPath}))
        << "keys are read without regard to case, up to File4";
    // Reading into a list already in use replaces its entries instead of adding to them.
    list.ReadList(blanks);
    EXPECT_EQ(list.Entries(), (Paths{"/my docs/ page .htm "}));
}

TEST(RecentFileList, MenuCaptionsAreNumberedShortenedAndShowAmpersands) {
    const struct {
        const char* path;
        const char* caption;
    } cases[] = {
        {"/home/ann/www/index.htm", "&1 ~/www/index.htm"},
        {"/home/anna/x.htm", "&1 /home/anna/x.htm"},
        {"/tmp/fish&chips.htm", "&1 /tmp/fish&&chips.htm"},
        {"/srv/projects/clients/acme/2026/site/pages/index.htm", "&1 /srv/.../site/pages/index.htm"},
        {"/home/ann/projects/clients/acme/2026/site/pages/index.htm", "&1 ~/projects/.../pages/index.htm"},
        {"/srv/a-file-name-that-is-far-too-long-to-fit.htm",
         "&1 /srv/a-file-name-that-is-far-too-long-to-fit.htm"},
        {"/srv/deep/er/a-file-name-that-is-far-too-long.htm", "&1 .../a-file-name-that-is-far-too-long.htm"},
        {"relative/page.htm", "&1 relative/page.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        RecentFileList list;
        list.Add(c.path);
        // The limit of 30 leaves out the "&1 " prefix: "~/projects/.../pages/index.htm" has
        // exactly 30 characters and fits. Middle folders give way first, while the file name stays
        // whole even when it alone is too long.
        EXPECT_EQ(list.MenuCaption(0, "/home/ann/", 30), c.caption);
    }
    RecentFileList list;
    list.Add("/b.htm");
    list.Add("/a.htm");
    // The number shown is the index plus one. Index 2 is past the last of the two entries and
    // gives an empty caption.
    EXPECT_EQ(list.MenuCaption(1, "", 30), "&2 /b.htm");
    EXPECT_EQ(list.MenuCaption(2, "", 30), "");
}

}  // namespace
}  // namespace orvane
