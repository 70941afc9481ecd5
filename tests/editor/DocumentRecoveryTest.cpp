// A document's recovery journal over a text model in memory and a real recovery directory: when it
// begins and goes, and that what it holds gives back the text.
#include "editor/DocumentRecovery.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "editor/MemoryTextModel.h"
#include "framework/ContentHash.h"
#include "framework/RecoveryStore.h"
#include "tests/support/AwkwardBytes.h"
#include "tests/support/ScratchDir.h"

namespace orvane {
namespace {

using recovery::RecoveryStore;

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

FileIdentity IdentityOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    FileIdentity identity;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.size = static_cast<std::uint64_t>(st.st_size);
    identity.modified = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    identity.changed = st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec;
    return identity;
}

class DocumentRecoveryTest : public ::testing::Test {
protected:
    // The document's file holds `bytes` and the text was loaded from it.
    void LoadFile(const std::string& bytes) {
        WriteFile(path, bytes);
        base = {};
        base.untitled = false;
        base.path = path;
        base.identity = IdentityOf(path);
        base.hash = ContentHash::Of(bytes);
        base.title = "page.htm";
        text.LoadText(bytes);
    }
    void NewDocument() {
        base = {};
        base.title = "Untitled1";
        text.LoadNewText(LineEndings::Lf);
    }
    // The text the journal file gives back, with the file's bytes as base where it needs them.
    std::optional<std::string> Recovered(std::optional<std::string_view> baseBytes = std::nullopt) {
        recovery.Flush();
        const auto bytes = RecoveryStore::ReadJournalFile(recovery.JournalFile());
        if (!bytes) return std::nullopt;
        return recovery::ReplayJournal(*bytes, baseBytes);
    }
    bool Exists(const std::string& file) const { return !file.empty() && std::filesystem::exists(file); }

    test::ScratchDir dir{"document-recovery"};
    std::string path = (dir.Path() / "page.htm").string();
    RecoveryStore store{(dir.Path() / "state" / "recovery").string()};
    bool on = true;
    RecoveryBase base;
    MemoryTextModel text;
    DocumentRecovery recovery{text, [this] { return on ? &store : nullptr; }, [this] { return base; }};
};

TEST_F(DocumentRecoveryTest, JournalsALoadedFilesEditsAndGivesBackTheText) {
    const std::string bytes = test::AwkwardBytes();
    LoadFile(bytes);
    EXPECT_FALSE(recovery.Journaling()) << "a load is nothing to recover";
    text.ReplaceRange(10, 14, "typed \xe9\r\n");
    text.ReplaceRange(text.Length(), text.Length(), std::string("\0end", 4));
    text.SetSelection(3, 5, true);
    text.ReplaceSelection({});
    text.Undo();
    text.Redo();
    ASSERT_TRUE(recovery.Journaling());
    // The base was copied into the journal: the text comes back without the file, and with it.
    EXPECT_EQ(Recovered(), text.GetText());
    EXPECT_EQ(Recovered(bytes), text.GetText());
    const auto entries = store.List();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(entries[0].scan.header.untitled);
    EXPECT_EQ(entries[0].scan.header.path, path);
    EXPECT_EQ(entries[0].scan.header.baseHash, ContentHash::Of(bytes));
    EXPECT_TRUE(entries[0].live && entries[0].own);
}

TEST_F(DocumentRecoveryTest, AnUntitledDocumentStartsFromNothing) {
    NewDocument();
    text.ReplaceSelection("<p>one</p>\n");
    text.ReplaceRange(3, 6, "two");
    ASSERT_TRUE(recovery.Journaling());
    EXPECT_EQ(Recovered(), "<p>two</p>\n");
    const auto entries = store.List();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].scan.header.untitled);
    EXPECT_EQ(entries[0].scan.header.title, "Untitled1");
    EXPECT_EQ(entries[0].scan.header.lineEndings, static_cast<std::uint8_t>(LineEndings::Lf));
}

TEST_F(DocumentRecoveryTest, ASaveOrAClosingByChoiceRemovesTheJournalAndAnyOtherEndingKeepsIt) {
    LoadFile("<HTML>\r\n</HTML>");
    text.ReplaceRange(6, 6, " lang=en");
    const std::string first = recovery.JournalFile();
    recovery.Flush();
    ASSERT_TRUE(Exists(first));

    // Saved: the file holds the text, and the next edit is journaled against it.
    WriteFile(path, text.GetText());
    base.identity = IdentityOf(path);
    base.hash = ContentHash::Of(text.GetText());
    text.SetSavePoint();
    recovery.Saved();
    EXPECT_FALSE(Exists(first));
    EXPECT_FALSE(recovery.Journaling());
    text.ReplaceRange(0, 0, "<!DOCTYPE html>\r\n");
    const std::string second = recovery.JournalFile();
    EXPECT_NE(second, first);
    EXPECT_EQ(Recovered(), text.GetText());

    recovery.Closed();
    EXPECT_FALSE(Exists(second));

    // Ended without a choice (the program went away): the journal stays for the next start.
    std::string kept;
    {
        MemoryTextModel other;
        DocumentRecovery ending(
            other, [this] { return &store; }, [] { return RecoveryBase{}; });
        other.ReplaceSelection("typed, never saved");
        ending.Flush();
        kept = ending.JournalFile();
    }
    EXPECT_TRUE(Exists(kept));
}

TEST_F(DocumentRecoveryTest, FollowsTheSetting) {
    NewDocument();
    on = false;
    text.ReplaceSelection("typed while off");
    EXPECT_FALSE(recovery.Journaling());
    EXPECT_TRUE(store.List().empty());

    // Turned on: the whole text is journaled, the edits made while off among it.
    on = true;
    recovery.Tick();
    ASSERT_TRUE(recovery.Journaling());
    text.ReplaceRange(0, 0, "and ");
    EXPECT_EQ(Recovered(), "and typed while off");

    // Turned off again: nothing of the document is kept.
    const std::string file = recovery.JournalFile();
    on = false;
    recovery.Tick();
    EXPECT_FALSE(recovery.Journaling());
    EXPECT_FALSE(Exists(file));
}

TEST_F(DocumentRecoveryTest, CompactsOnceTheLogOutgrowsTheText) {
    NewDocument();
    text.ReplaceSelection("<p>start</p>");
    // A paragraph typed over again and again: the log grows, the text does not.
    const std::string paragraph(4000, 'x');
    std::uint64_t logged = 0;
    for (int i = 0; i < 800; ++i) {
        text.ReplaceRange(3, text.Length() - 4, paragraph.substr(0, 3000 + i));
        logged += 3000 + i;
    }
    ASSERT_GT(logged, 2 * DocumentRecovery::kMinCompaction);
    EXPECT_EQ(Recovered(), text.GetText());
    const auto size = std::filesystem::file_size(recovery.JournalFile());
    EXPECT_LT(size, DocumentRecovery::kMinCompaction + 2 * text.Length() + 4096);
}

// All of a text larger than the compaction bound deleted, and the deletion undone, redone and undone
// again: each insertion of the whole text goes into a compaction, counted as the edit it is, and
// the journal gives back every byte.
TEST_F(DocumentRecoveryTest, InsertionsOfTheWholeTextAreJournaledAsTheEditsTheyAre) {
    std::string bytes;
    while (bytes.size() <= 2 * DocumentRecovery::kMinCompaction) bytes += test::AwkwardBytes();
    LoadFile(bytes);
    text.ReplaceRange(0, text.Length(), {});
    text.Undo();
    EXPECT_EQ(Recovered(), bytes);
    text.Redo();
    EXPECT_EQ(Recovered(), "");
    text.Undo();
    EXPECT_EQ(Recovered(), bytes);
    const auto entries = store.List();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].scan.counts.edits, 4u);
    EXPECT_EQ(entries[0].scan.counts.inserted, 2 * bytes.size());
    EXPECT_EQ(entries[0].scan.counts.removed, 2 * bytes.size());
    EXPECT_LT(std::filesystem::file_size(recovery.JournalFile()), bytes.size() + 4096);
}

TEST_F(DocumentRecoveryTest, ABaseThatChangedBeforeItWasCopiedGivesWayToTheWholeText) {
    LoadFile("<P>as loaded</P>");
    // Another program rewrites the file before the first edit's journal copies it.
    WriteFile(path, "<P>someone else's</P>");
    text.ReplaceRange(3, 5, "AS");
    recovery.Flush();
    recovery.Tick();
    text.ReplaceRange(text.Length(), text.Length(), "\r\n");
    EXPECT_EQ(Recovered(), "<P>AS loaded</P>\r\n");
}

}  // namespace
}  // namespace orvane
