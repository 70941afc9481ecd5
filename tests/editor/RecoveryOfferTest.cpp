// The offer's rows for journals written in the real format, over real files, and the texts they
// rebuild.
#include "editor/RecoveryOffer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "framework/ContentHash.h"
#include "framework/PosixFileStore.h"
#include "framework/RecoveryJournal.h"
#include "resources/Strings.h"
#include "tests/support/AwkwardBytes.h"
#include "tests/support/ScratchDir.h"

namespace orvane {
namespace {

using recovery::ChangeCounts;
using recovery::JournalHeader;
using recovery::RecoveryStore;

// These tests build journals with the real append functions, write them and the files they
// describe into a scratch directory, and check the rows made from them. A test goes from header to
// journal bytes to a listed entry, then through RecoveryOfferRows to a row, and from that row
// through RecoveredText to the rebuilt text. What decides the outcome is whether the text the
// edits start from can still be had: from the journal itself or from an unchanged file. Damaged,
// oversized and live journals and the wording of sizes and counts follow.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Text(unsigned id) {
    return std::string(LoadString(id));
}

// The note's text with "%1" as arg.
std::string Note(unsigned id, const std::string& arg) {
    std::string text = Text(id);
    // Replaces the first "%1". In a text without one, find returns npos and replace throws, which
    // fails the test.
    text.replace(text.find("%1"), 2, arg);
    return text;
}

class RecoveryOfferTest : public ::testing::Test {
protected:
    test::ScratchDir m_dir{"recovery-offer"};
    PosixFileStore m_files;
    const std::string m_base = test::AwkwardBytes();

    std::string Path(const char* name) const { return (m_dir.Path() / name).string(); }

    // The header of a journal of the file at path, as it was when its bytes were `base`.
    JournalHeader FileHeader(const std::string& path, const std::string& base) {
        // Call this while the file still stands at path, because Identify looks at the disk. Hash
        // and size come from the bytes passed in, so the file can be altered afterwards while the
        // header goes on describing the old one.
        JournalHeader header;
        header.untitled = false;
        header.path = path;
        EXPECT_EQ(m_files.Identify(path, header.identity), FileError::None);
        header.baseHash = ContentHash::Of(base);
        header.baseSize = base.size();
        // The part after the last slash. Without a slash, rfind gives npos, which plus 1 wraps to
        // 0 and takes the whole path.
        header.title = path.substr(path.rfind('/') + 1);
        return header;
    }

    // A listed entry for the journal bytes, written to a file of their own.
    RecoveryStore::Entry Entry(const std::string& bytes, const char* name = "a.journal") {
        // Fills in by hand what a listing would give. Entries used together in one test need
        // different names, or a later one would overwrite the earlier one's file.
        RecoveryStore::Entry entry;
        entry.file = Path(name);
        WriteFile(entry.file, bytes);
        entry.scan = recovery::ScanJournal(bytes);
        entry.size = bytes.size();
        // A fixed time, so that a test can compare the row's lastEdited with LocalTimeText of the
        // same number.
        entry.lastWritten = 1'700'000'000'000'000'000;
        return entry;
    }

    RecoveryRow Row(const RecoveryStore::Entry& entry) {
        const std::vector<RecoveryRow> rows = RecoveryOfferRows({entry}, m_files);
        EXPECT_EQ(rows.size(), 1u);
        // ASSERT cannot be used in a function that returns a value, so a missing row is reported
        // above and an empty row returned here; calling front on an empty vector would be
        // undefined.
        return rows.empty() ? RecoveryRow{} : rows.front();
    }
};

// The journal of a file: its base (copied in as a snapshot, or left in the file), then two edits
// that turn the file's bytes into Edited().
std::string FileJournal(const JournalHeader& header, const std::string& base, bool snapshot) {
    std::string bytes;
    recovery::AppendMagic(bytes);
    recovery::AppendHeader(bytes, header);
    // The snapshot carries zero counts, so the row's totals come from the two edits alone, with or
    // without it.
    if (snapshot) recovery::AppendSnapshot(bytes, base, ChangeCounts{});
    recovery::AppendEdit(bytes, 0, 6, "<html lang=\"x\">");
    // Offsets refer to the text as the earlier edits left it. The first edit puts 15 bytes in
    // place of 6, so the text is 9 longer, and this place is 4 bytes before its end. The explicit
    // length keeps the leading NUL byte.
    recovery::AppendEdit(bytes, base.size() - 4 + 9, 0, std::string("\0\xe9\r\n", 4));
    return bytes;
}

std::string Edited(const std::string& base) {
    std::string text = base;
    text.replace(0, 6, "<html lang=\"x\">");
    // The size is taken after the replacement, so this is the same place as the offset with + 9 in
    // FileJournal.
    text.insert(text.size() - 4, std::string("\0\xe9\r\n", 4));
    return text;
}

TEST_F(RecoveryOfferTest, AJournalOfAFileGoesWhereTheFileStillHoldsItsBase) {
    // How the file at the journal's path stands, and whether the journal holds its base itself:
    // what Recover does, and what the row says.
    enum class Disk { Same, Touched, Changed, Gone };
    struct Case {
        Disk disk;
        bool snapshot;
        RecoverInto into;
        unsigned note;
    };
    // An unchanged file is recovered into, with or without a snapshot. Once it has changed or
    // gone, a snapshot still allows an untitled document, while without one the edits have no text
    // to be applied to and nothing can be recovered.
    const Case cases[] = {
        {Disk::Same, true, RecoverInto::File, IDS_RECOVERY_INTO_FILE},
        {Disk::Same, false, RecoverInto::File, IDS_RECOVERY_INTO_FILE},
        {Disk::Touched, false, RecoverInto::File, IDS_RECOVERY_INTO_FILE},
        {Disk::Changed, true, RecoverInto::Untitled, IDS_RECOVERY_FILE_CHANGED},
        {Disk::Gone, true, RecoverInto::Untitled, IDS_RECOVERY_FILE_GONE},
        {Disk::Changed, false, RecoverInto::Nothing, IDS_RECOVERY_BASE_CHANGED},
        {Disk::Gone, false, RecoverInto::Nothing, IDS_RECOVERY_BASE_GONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "disk " << int(c.disk) << " snapshot " << c.snapshot);
        const std::string path = Path("page.htm");
        WriteFile(path, m_base);
        // The journal is made before the file is altered, so its header holds the identity, hash
        // and size of the original.
        const RecoveryStore::Entry entry = Entry(FileJournal(FileHeader(path, m_base), m_base, c.snapshot));
        // Written again as it was (another inode, the same bytes), with other bytes, or removed.
        if (c.disk == Disk::Touched) {
            std::filesystem::remove(path);
            // A file system may give the freed inode to the next new file. This one is created in
            // between to take it, so that page.htm comes back with another identity and has to be
            // recognized by its bytes.
            WriteFile(Path("other"), "x");
            WriteFile(path, m_base);
        }
        if (c.disk == Disk::Changed) WriteFile(path, m_base + "changed elsewhere");
        if (c.disk == Disk::Gone) std::filesystem::remove(path);

        const RecoveryRow row = Row(entry);
        EXPECT_EQ(row.into, c.into);
        EXPECT_EQ(row.name, "page.htm");
        EXPECT_EQ(row.note, Text(c.note));
        // 15 + 4 bytes added and 6 + 0 removed; the size of the base is not counted.
        EXPECT_EQ(row.changes, "2 edits, 19 bytes added, 6 bytes removed");
        EXPECT_EQ(row.header.path, path);
        EXPECT_FALSE(row.damaged);
        const std::optional<std::string> text = RecoveredText(row, m_files);
        if (c.into == RecoverInto::Nothing)
            EXPECT_FALSE(text);
        else
            EXPECT_EQ(text, Edited(m_base));
    }
}

TEST_F(RecoveryOfferTest, AnUntitledJournalOpensAsANewDocument) {
    JournalHeader header;
    header.title = "Untitled3";
    header.encoding = TextEncoding::Latin1;
    header.lineEndings = 1;
    std::string bytes;
    recovery::AppendMagic(bytes);
    recovery::AppendHeader(bytes, header);
    recovery::AppendEdit(bytes, 0, 0, m_base);
    // Applied after the whole fixture has been inserted, this removes the bytes at 1 to 5, so the
    // result is byte 0 followed by everything from byte 6 on.
    recovery::AppendEdit(bytes, 1, 5, "");
    const RecoveryRow row = Row(Entry(bytes));
    EXPECT_EQ(row.into, RecoverInto::Untitled);
    // The row shows the general wording for untitled documents, not the "Untitled3" of the header.
    EXPECT_EQ(row.name, Text(IDS_RECOVERY_UNTITLED));
    EXPECT_EQ(row.note, Text(IDS_RECOVERY_INTO_NEW));
    EXPECT_EQ(row.header.encoding, TextEncoding::Latin1);
    EXPECT_EQ(row.header.lineEndings, 1);
    EXPECT_EQ(row.lastEdited, LocalTimeText(1'700'000'000'000'000'000));
    EXPECT_EQ(RecoveredText(row, m_files), m_base.substr(0, 1) + m_base.substr(6));
}

TEST_F(RecoveryOfferTest, ACutJournalOffersItsValidPrefixAndSaysSomeWasLost) {
    JournalHeader header;
    std::string bytes;
    recovery::AppendMagic(bytes);
    recovery::AppendHeader(bytes, header);
    recovery::AppendEdit(bytes, 0, 0, m_base);
    const std::size_t whole = bytes.size();
    recovery::AppendEdit(bytes, 0, 0, "lost");
    // Cut inside the last record, and the same record with a byte flipped.
    std::string flipped = bytes;
    // Flipping one bit leaves the journal at its full length, so the damage cannot be noticed from
    // the size.
    flipped[bytes.size() - 6] ^= 0x20;
    for (const std::string& damaged : {bytes.substr(0, bytes.size() - 3), flipped}) {
        const RecoveryRow row = Row(Entry(damaged));
        EXPECT_TRUE(row.damaged);
        EXPECT_EQ(row.into, RecoverInto::Untitled);
        EXPECT_EQ(row.note, Text(IDS_RECOVERY_INTO_NEW) + " " + Text(IDS_RECOVERY_DAMAGED));
        // The lost record is not counted: one edit remains, the one that inserted the fixture.
        EXPECT_EQ(row.changes, "1 edit, " + SizeText(m_base.size()) + " added, 0 bytes removed");
        EXPECT_EQ(RecoveredText(row, m_files), m_base);
    }
    // Makes sure that the second edit really added bytes, so that there was a last record to
    // damage.
    EXPECT_LT(whole, bytes.size());
}

TEST_F(RecoveryOfferTest, WhatCannotBeReadIsOfferedForDiscardOnlyAndLiveJournalsNotAtAll) {
    std::string headerOnly;
    recovery::AppendMagic(headerOnly);
    recovery::AppendHeader(headerOnly, JournalHeader{});
    RecoveryStore::Entry garbage = Entry("not a journal at all", "garbage.journal");
    // One byte short of a complete header, and without a header nothing tells what the journal
    // belongs to.
    RecoveryStore::Entry cutHeader = Entry(headerOnly.substr(0, headerOnly.size() - 1), "cut.journal");
    RecoveryStore::Entry large = Entry(headerOnly, "large.journal");
    // The file on disk stays small. The flag, the emptied scan and the size just over the limit
    // describe a journal that was listed but not scanned.
    large.tooLarge = true;
    large.scan = {};
    large.size = recovery::kMaxJournalSize + 1;
    RecoveryStore::Entry live = Entry(headerOnly, "live.journal");
    live.live = true;

    // The live entry stands second, so the checks below show that it is left out without
    // disturbing the order of the others.
    const std::vector<RecoveryRow> rows = RecoveryOfferRows({garbage, live, cutHeader, large}, m_files);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].journal, garbage.file);
    EXPECT_EQ(rows[1].journal, cutHeader.file);
    EXPECT_EQ(rows[2].journal, large.file);
    for (const RecoveryRow& row : rows) {
        EXPECT_EQ(row.into, RecoverInto::Nothing);
        EXPECT_FALSE(RecoveredText(row, m_files));
    }
    EXPECT_EQ(rows[0].note, Text(IDS_RECOVERY_UNREADABLE));
    EXPECT_EQ(rows[1].note, Text(IDS_RECOVERY_UNREADABLE));
    // The note names the limit, not the size of this journal.
    EXPECT_EQ(rows[2].note, Note(IDS_RECOVERY_TOO_LARGE, SizeText(recovery::kMaxJournalSize)));
}

TEST(RecoveryWords, CountsAndSizesAreWordedForAPerson) {
    // Units step at 1024, one byte is singular, and a fraction appears just where it is needed:
    // 1536 / 1024 = 1.5. MB is the largest unit used, so 3 << 30 bytes read as 3072 MB.
    const std::pair<std::uint64_t, const char*> sizes[] = {
        {0, "0 bytes"},
        {1, "1 byte"},
        {1023, "1023 bytes"},
        {1024, "1 KB"},
        {1536, "1.5 KB"},
        {1048576, "1 MB"},
        {std::uint64_t{3} << 30, "3072 MB"},
    };
    for (const auto& [bytes, text] : sizes) EXPECT_EQ(SizeText(bytes), text) << bytes;
    // The fields are edits, bytes added and bytes removed, in that order. Each number chooses its
    // own singular or plural, and zero takes the plural.
    EXPECT_EQ(ChangesText({1, 1, 0}), "1 edit, 1 byte added, 0 bytes removed");
    EXPECT_EQ(ChangesText({12, 2048, 5}), "12 edits, 2 KB added, 5 bytes removed");
}

}  // namespace
}  // namespace orvane
