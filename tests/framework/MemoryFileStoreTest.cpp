// Tests of the file store in memory: files read back whole in pieces of the size asked for, the reads
// and writes that were told to fail, and the writes it keeps account of.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/MemoryFileStore.h"
#include "tests/support/AwkwardBytes.h"
#include "tests/support/RecordingSink.h"

namespace orvane {
namespace {

using test::AwkwardBytes;
using test::RecordingSink;

constexpr const char* kPath = "/site/page.htm";

// The size asked for decides only how the bytes are cut. The bytes, the announced size and the
// single Begin and End stay the same.
TEST(MemoryFileStore, ReadsEveryByteInPiecesOfTheSizeAsked) {
    const std::string bytes = AwkwardBytes();
    struct Case {
        std::size_t pieceSize;
        int pieces;
    };
    // Adding 4 before dividing by 5 rounds up: 12 bytes give 16 / 5 = 3 pieces, of 5, 5 and 2, and
    // 10 bytes give 14 / 5 = 2. The case of 64 KiB expects one piece, so the text must not be
    // longer than that.
    const Case cases[] = {
        {1, int(bytes.size())}, {5, int((bytes.size() + 4) / 5)}, {bytes.size(), 1},
        {64 * 1024, 1},         {0, int(bytes.size())},  // no piece is empty: one byte at a time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieceSize);
        MemoryFileStore store;
        store.files[kPath] = bytes;
        store.pieceSize = c.pieceSize;
        RecordingSink sink;
        ASSERT_EQ(store.Read(kPath, sink), FileError::None);
        EXPECT_EQ(sink.bytes, bytes);
        EXPECT_EQ(sink.announced, bytes.size());
        EXPECT_EQ(sink.pieces, c.pieces);
        EXPECT_EQ(sink.begins, 1);
        EXPECT_EQ(sink.ends, 1);
        EXPECT_EQ(sink.aborts, 0);
    }
}

TEST(MemoryFileStore, FailingReadsGiveTheirErrorBeforeAnythingOrAfterTheFirstPiece) {
    struct Case {
        const char* name;
        // nullopt means that there is no file, which is not the same as an empty one: the empty
        // file is begun and ended without a piece.
        std::optional<std::string> file;
        std::optional<ReadFault> fault;
        FileError error;
        std::string delivered;  // appended before the sink was aborted, or before End
        // begun is false when the error comes before Begin, and then the sink hears nothing at
        // all.
        bool begun, aborted;
    };
    // With pieces of 5 bytes, "<P>abcdefgh" delivers "<P>ab" before the fault strikes. A fault set
    // for a path goes before the missing file, so the last case is begun and aborted with no bytes
    // and gives Other, not NotFound.
    const Case cases[] = {
        {"no such file", std::nullopt, std::nullopt, FileError::NotFound, "", false, false},
        {"empty file", "", std::nullopt, FileError::None, "", true, false},
        {"denied before reading", "<P>abcdefgh", ReadFault{FileError::ReadDenied}, FileError::ReadDenied, "",
         false, false},
        {"failing before reading a file that is not there", std::nullopt, ReadFault{FileError::TooLarge},
         FileError::TooLarge, "", false, false},
        {"failing after the first piece", "<P>abcdefgh", ReadFault{FileError::Other, true}, FileError::Other,
         "<P>ab", true, true},
        {"failing after the first piece of nothing", std::nullopt, ReadFault{FileError::Other, true},
         FileError::Other, "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryFileStore store;
        store.pieceSize = 5;
        if (c.file) store.files[kPath] = *c.file;
        if (c.fault) store.readFaults[kPath] = *c.fault;
        store.readFaults["/site/other.htm"] = {
            FileError::ReadDenied};  // another file's fault is not this one's
        RecordingSink sink;
        EXPECT_EQ(store.Read(kPath, sink), c.error);
        EXPECT_EQ(sink.bytes, c.delivered);
        EXPECT_EQ(sink.begins, c.begun ? 1 : 0);
        EXPECT_EQ(sink.aborts, c.aborted ? 1 : 0);
        // A read that was begun closes with either End or Abort, not with both.
        EXPECT_EQ(sink.ends, c.begun && !c.aborted ? 1 : 0);
    }
}

TEST(MemoryFileStore, WritesReplaceTheFileUnlessToldToFailAndAreAllNoted) {
    MemoryFileStore store;
    EXPECT_EQ(store.Text(kPath), "") << "a file that is not there reads as nothing";
    EXPECT_TRUE(store.files.empty()) << "asking for a file's text made it";

    ASSERT_EQ(store.Write(kPath, AwkwardBytes()), FileError::None);
    EXPECT_EQ(store.Text(kPath), AwkwardBytes());
    ASSERT_EQ(store.Write(kPath, "short"), FileError::None);
    // The shorter text leaves no tail of the longer one before it.
    EXPECT_EQ(store.Text(kPath), "short");

    store.writeFaults[kPath] = FileError::DiskFull;
    // The fault belongs to this one path, so the write to another path below still succeeds.
    EXPECT_EQ(store.Write(kPath, "lost"), FileError::DiskFull);
    EXPECT_EQ(store.Text(kPath), "short") << "a failed write changed the file";
    EXPECT_EQ(store.Write("/site/new.htm", "new"), FileError::None);
    store.writeFaults["/locked/new.htm"] = FileError::WriteDenied;
    EXPECT_EQ(store.Write("/locked/new.htm", "x"), FileError::WriteDenied);
    // Asked with count, because the map's index operator would itself create the entry.
    EXPECT_EQ(store.files.count("/locked/new.htm"), 0u) << "a failed write made the file";

    // Failed writes are noted as well, in the order they were tried: the third kPath is the one
    // refused as DiskFull, and the last entry is the one refused as WriteDenied.
    EXPECT_EQ(store.writes,
              (std::vector<std::string>{kPath, kPath, kPath, "/site/new.htm", "/locked/new.htm"}));
}

}  // namespace
}  // namespace orvane
