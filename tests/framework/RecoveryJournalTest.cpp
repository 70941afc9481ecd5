// The recovery journal's records: written, read back, cut short, damaged and replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "framework/ChunkedText.h"
#include "framework/ContentHash.h"
#include "framework/Crc32c.h"
#include "framework/RecoveryJournal.h"

namespace {

using namespace orvane;
using namespace orvane::recovery;

// Describes a file whose content is `base`. Hash and sizes are taken from it, so a replay accepts
// that text as the journal's base; the other values are fixed and mostly distinct, which makes
// swapped fields show up in the round trip.
JournalHeader FileHeader(std::string_view base) {
    JournalHeader header;
    header.untitled = false;
    header.path = "/home/user/site/index.html";
    header.identity = FileIdentity{12, 345678, base.size(), 1700000000123456789, 1700000000987654321, false};
    header.baseHash = ContentHash::Of(base);
    header.baseSize = base.size();
    header.title = "index.html";
    header.encoding = TextEncoding::Latin1;
    header.lineEndings = 2;
    header.created = 1700000001000000000;
    header.pid = 4242;
    return header;
}

// A journal built record by record, with the text as it stands after each whole record.
struct Built {
    std::string bytes;
    std::vector<std::size_t> ends;   // where each record after the header ends
    std::vector<std::string> texts;  // the text at each of those ends
    // Counts the magic and the header record together; the first edit or snapshot starts here.
    std::size_t headerEnd = 0;
    std::string baseText;

    // The text a reader must give for the first `size` bytes: that of the last whole record.
    std::optional<std::string> TextAt(std::size_t size) const {
        // Without a whole header there is no text at all, not even the base. From headerEnd up to
        // the end of the first record the answer is the base text.
        if (size < headerEnd) return std::nullopt;
        std::string text = baseText;
        // `ends` rises, so the loop can stop at the first record that is not whole within `size`.
        for (std::size_t i = 0; i < ends.size() && ends[i] <= size; ++i) text = texts[i];
        return text;
    }
};

// Writes records with the journal's own Append functions while applying the same edits to a plain
// string. The expected texts thus come from std::string and not from the reader under test.
class Builder {
public:
    Builder(const JournalHeader& header, std::string base) {
        // An untitled document has no file behind it, so a base passed with such a header is
        // dropped.
        m_built.baseText = header.untitled ? std::string() : base;
        m_text = m_built.baseText;
        AppendMagic(m_built.bytes);
        AppendHeader(m_built.bytes, header);
        m_built.headerEnd = m_built.bytes.size();
    }
    // Offsets count bytes in the text as it stands after the earlier edits, not in the base. The
    // range must lie within that text: std::string::replace throws for a start past the end and
    // shortens a removal that is too long, whereas the record and the counts take `removed` as
    // given.
    Builder& Edit(std::uint64_t start, std::uint64_t removed, std::string_view inserted) {
        AppendEdit(m_built.bytes, start, removed, inserted);
        m_text.replace(start, removed, inserted);
        m_counts.edits++;
        m_counts.inserted += inserted.size();
        m_counts.removed += removed;
        return Mark();
    }
    // Stores the whole text and the counts so far. The text does not change, so the mark made here
    // repeats the previous text at a later end.
    Builder& Snapshot() {
        AppendSnapshot(m_built.bytes, m_text, m_counts);
        return Mark();
    }
    // Refers to the builder's own data, so it lives no longer than the builder and changes with
    // later edits.
    const Built& Get() const { return m_built; }
    const ChangeCounts& Counts() const { return m_counts; }

private:
    // Must run after both the bytes and the text are updated; it keeps `ends` and `texts` the same
    // length, with equal indexes belonging together.
    Builder& Mark() {
        m_built.ends.push_back(m_built.bytes.size());
        m_built.texts.push_back(m_text);
        return *this;
    }
    Built m_built;
    std::string m_text;
    ChangeCounts m_counts;
};

// A small journal over a file base with every kind of record: edits with CRLF, NUL and invalid
// UTF-8 bytes, a snapshot, and edits after it.
Built SmallJournal() {
    const std::string base("<p>a\r\nb</p>\n", 12);
    Builder builder(FileHeader(base), base);
    // The 12 bytes of the base grow to 13, then 15, and shrink to 12 again. The third edit removes
    // "Xa\r" and leaves the "\n" behind, so an edit may split a CRLF pair.
    builder.Edit(3, 0, "X")
        .Edit(0, 2, std::string("\0\xff\r\n", 4))
        .Edit(5, 3, "")
        .Snapshot()
        .Edit(0, 0, "\xe9t\xe9");
    // Replaces the last of the three bytes the edit before it inserted, which works only if edits
    // after a snapshot build on each other. The text ends at 16 bytes.
    builder.Edit(2, 1, "zz");
    return builder.Get();
}

TEST(Crc32cTest, KnownValuesInOneGoAndInPieces) {
    EXPECT_EQ(Crc32c("123456789"), 0xe3069283u);
    EXPECT_EQ(Crc32cPortable("123456789"), 0xe3069283u);
    EXPECT_EQ(Crc32c(""), 0u);
    EXPECT_EQ(Crc32c(std::string(32, '\0')), 0x8a9136aau);
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(1000, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    const std::uint32_t whole = Crc32cPortable(bytes);
    // Cuts at 0 and 1000 leave one piece empty, which must not change the running value; 7, 8 and
    // 9 lie around an eight-byte step.
    for (std::size_t cut : {0, 1, 7, 8, 9, 500, 999, 1000}) {
        const std::string_view all(bytes);
        // The checksum of the first piece is passed in as the start value for the second. Both
        // functions are held to the result of the portable one, so they must agree with each other
        // too.
        EXPECT_EQ(Crc32c(all.substr(cut), Crc32c(all.substr(0, cut))), whole) << cut;
        EXPECT_EQ(Crc32cPortable(all.substr(cut), Crc32cPortable(all.substr(0, cut))), whole) << cut;
    }
}

TEST(RecoveryJournalTest, HeaderRoundTripsEveryField) {
    const JournalHeader header = FileHeader("base");
    std::string bytes;
    AppendMagic(bytes);
    AppendHeader(bytes, header);
    const JournalScan scan = ScanJournal(bytes);
    ASSERT_TRUE(scan.valid);
    EXPECT_FALSE(scan.damaged);
    // With a named file and no snapshot, the text cannot be rebuilt from the journal alone.
    EXPECT_FALSE(scan.selfContained);
    EXPECT_EQ(scan.validBytes, bytes.size());
    // The scan gets no base text; the four bytes of "base" are known from the size in the header.
    EXPECT_EQ(scan.textSize, 4u);
    const JournalHeader& read = scan.header;
    EXPECT_EQ(read.untitled, header.untitled);
    EXPECT_EQ(read.path, header.path);
    EXPECT_EQ(read.identity.device, header.identity.device);
    EXPECT_EQ(read.identity.inode, header.identity.inode);
    EXPECT_EQ(read.identity.size, header.identity.size);
    EXPECT_EQ(read.identity.modified, header.identity.modified);
    EXPECT_EQ(read.identity.changed, header.identity.changed);
    EXPECT_EQ(read.identity.writable, header.identity.writable);
    EXPECT_EQ(read.baseHash, header.baseHash);
    EXPECT_EQ(read.baseSize, header.baseSize);
    EXPECT_EQ(read.title, header.title);
    EXPECT_EQ(read.encoding, header.encoding);
    EXPECT_EQ(read.lineEndings, header.lineEndings);
    EXPECT_EQ(read.created, header.created);
    EXPECT_EQ(read.pid, header.pid);
}

TEST(RecoveryJournalTest, ReplaysEditsOnTheBaseAndAfterASnapshot) {
    const Built journal = SmallJournal();
    JournalScan scan;
    const std::optional<std::string> text = ReplayJournal(journal.bytes, journal.baseText, &scan);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, journal.texts.back());
    EXPECT_TRUE(scan.valid);
    EXPECT_TRUE(scan.selfContained);
    EXPECT_FALSE(scan.damaged);
    EXPECT_EQ(scan.textSize, text->size());
    EXPECT_EQ(scan.validBytes, journal.bytes.size());
    // The snapshot carries the counts of the three edits before it; two follow.
    EXPECT_EQ(scan.counts.edits, 5u);
    // The terms follow the edits in order. The snapshot brings 5 inserted and 5 removed bytes, and
    // the two later edits add 5 and 1, giving 10 and 6.
    EXPECT_EQ(scan.counts.inserted, 1u + 4 + 0 + 3 + 2);
    EXPECT_EQ(scan.counts.removed, 0u + 2 + 3 + 0 + 1);
    // After a snapshot the base is not needed.
    EXPECT_EQ(ReplayJournal(journal.bytes, std::nullopt), text);
}

TEST(RecoveryJournalTest, UntitledJournalStartsEmpty) {
    Builder builder(JournalHeader{}, "ignored");
    // The second edit inserts before the newline, at offset 5, and the third swaps the first
    // letter, so the order of replay matters.
    builder.Edit(0, 0, "hello\n").Edit(5, 0, " world").Edit(0, 1, "H");
    const std::optional<std::string> text = ReplayJournal(builder.Get().bytes, std::nullopt);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "Hello world\n");
    // A header only: the empty text.
    EXPECT_EQ(ReplayJournal(builder.Get().bytes.substr(0, builder.Get().headerEnd), std::nullopt), "");
}

TEST(RecoveryJournalTest, SnapshotWrittenInPiecesEqualsOneWrittenWhole) {
    const std::string text = "<html>\r\n\0\xfe</html>";
    const ChangeCounts counts{3, 9, 4};
    std::string whole;
    AppendSnapshot(whole, text, counts);
    SnapshotRecordWriter writer;
    // The size is needed up front because a record begins with its length, before any of the text.
    std::string pieces = writer.Begin(text.size(), counts);
    for (std::size_t at = 0; at < text.size(); at += 3) {
        // The writer is only shown the bytes so that it can carry the checksum along; the caller
        // puts them into the output itself, in the same order.
        writer.Feed(std::string_view(text).substr(at, 3));
        pieces += std::string_view(text).substr(at, 3);
    }
    // Closes the record with what can be known only after the last piece, the checksum.
    pieces += writer.End();
    EXPECT_EQ(pieces, whole);
}

TEST(RecoveryJournalTest, BaseMustBeTheOneNamed) {
    const std::string base = "<b>one</b>";
    Builder builder(FileHeader(base), base);
    builder.Edit(3, 3, "two");
    const std::string& bytes = builder.Get().bytes;
    EXPECT_EQ(ReplayJournal(bytes, base), "<b>two</b>");
    // The first wrong base has the right size of 10 bytes, so only its hash gives it away. The
    // others are one byte too long, empty, and not given at all.
    for (const std::optional<std::string_view> other :
         {std::optional<std::string_view>("<b>ONE</b>"), std::optional<std::string_view>("<b>one</b> "),
          std::optional<std::string_view>(""), std::optional<std::string_view>()}) {
        JournalScan scan;
        EXPECT_FALSE(ReplayJournal(bytes, other, &scan)) << (other ? *other : "(none)");
        EXPECT_TRUE(scan.valid);  // the journal is fine: the base is not its own
    }
}

TEST(RecoveryJournalTest, EveryCutGivesTheTextOfTheLastWholeRecord) {
    const Built journal = SmallJournal();
    // Runs from no bytes up to and including the full length, so both ends are covered as well.
    for (std::size_t size = 0; size <= journal.bytes.size(); ++size) {
        const std::string_view cut = std::string_view(journal.bytes).substr(0, size);
        JournalScan scan;
        const std::optional<std::string> text = ReplayJournal(cut, journal.baseText, &scan);
        EXPECT_EQ(text, journal.TextAt(size)) << "cut at " << size;
        const bool atBoundary =
            size == journal.headerEnd ||
            std::find(journal.ends.begin(), journal.ends.end(), size) != journal.ends.end();
        // A cut exactly between two records looks like a shorter but whole journal. No bytes at
        // all give no text, yet do not count as damage.
        EXPECT_EQ(scan.damaged, !atBoundary && size > 0) << "cut at " << size;
        if (text) {
            EXPECT_EQ(scan.textSize, text->size()) << "cut at " << size;
        }
    }
}

TEST(RecoveryJournalTest, EveryFlippedByteLosesItsRecordAndNothingBefore) {
    const Built journal = SmallJournal();
    for (std::size_t at = 0; at < journal.bytes.size(); ++at) {
        // Flips the lowest bit, the highest bit and all bits. No mask is zero, so the byte always
        // changes.
        for (const unsigned char mask : {0x01, 0x80, 0xff}) {
            std::string bytes = journal.bytes;
            bytes[at] = static_cast<char>(bytes[at] ^ mask);
            // The record holding the flipped byte is the first one lost.
            std::size_t recordStart = journal.headerEnd;
            // Finds the last end at or before the flipped byte. A byte at an end already belongs
            // to the next record, hence <= and not <.
            for (std::size_t end : journal.ends)
                if (end <= at) recordStart = end;
            JournalScan scan;
            const std::optional<std::string> text = ReplayJournal(bytes, journal.baseText, &scan);
            // Reading does not pick up again after a damaged record: with an early edit broken,
            // even the intact snapshot behind it goes unused.
            EXPECT_EQ(text, at < journal.headerEnd ? std::nullopt : journal.TextAt(recordStart))
                << "byte " << at << " mask " << int(mask);
            EXPECT_TRUE(scan.damaged) << "byte " << at;
            // Damage in the magic or the header leaves nothing valid, so the count is 0 and not
            // the part before the flipped byte.
            EXPECT_EQ(scan.validBytes, at < journal.headerEnd ? 0 : recordStart) << "byte " << at;
        }
    }
}

// A record with a right checksum but no place in the journal.
std::string RawRecord(std::uint8_t type, std::string_view payload, std::uint64_t length) {
    std::string out;
    // Layout: eight bytes of length, lowest first, one type byte, the payload, then four bytes of
    // checksum, lowest first. The length counts the payload alone and is passed separately, so
    // that a case can claim more than it holds.
    for (int i = 0; i < 8; ++i) out += static_cast<char>(length >> (8 * i));
    std::string typed(1, static_cast<char>(type));
    typed += payload;
    out += typed;
    // The checksum covers the type and the payload but not the length.
    const std::uint32_t crc = Crc32c(typed);
    for (int i = 0; i < 4; ++i) out += static_cast<char>(crc >> (8 * i));
    return out;
}

// Takes the payload out of a real edit record by cutting 9 bytes in front (length and type) and 4
// behind (checksum), 13 in all. Start and removed count take eight bytes each, so inserting "x"
// gives a payload of 17.
std::string EditPayload(std::uint64_t start, std::uint64_t removed, std::string_view inserted) {
    std::string record;
    AppendEdit(record, start, removed, inserted);
    return record.substr(9, record.size() - 13);
}

TEST(RecoveryJournalTest, ReadingStopsAtARecordThatDoesNotFit) {
    const std::string base = "0123456789";
    Builder builder(FileHeader(base), base);
    builder.Edit(10, 0, "ab");  // 12 bytes now
    const Built& good = builder.Get();
    std::string header;
    // A proper header record without the magic: it is sound in itself and wrong only because the
    // journal already has one.
    AppendHeader(header, FileHeader(base));
    // The limits are tight for a text of 12 bytes: start 13 is one past the last place to append,
    // and 5 + 8 = 13 removes one byte too many. In the wrapping case 1 + (2^64 - 1) overflows to
    // 0, so comparing the sum with the size would let it pass.
    struct Case {
        const char* what;
        std::string record;
    } cases[] = {
        {"an unknown type", RawRecord(9, "xyz", 3)},
        {"a type of zero", RawRecord(0, "", 0)},
        {"a second header", header},
        {"an edit past the end", RawRecord(3, EditPayload(13, 0, "x"), 17)},
        {"a removal past the end", RawRecord(3, EditPayload(5, 8, ""), 16)},
        {"a removal that wraps around", RawRecord(3, EditPayload(1, ~std::uint64_t{0}, ""), 16)},
        {"an edit too short to hold its fields", RawRecord(3, "12345678", 8)},
        {"a snapshot too short for its counts", RawRecord(2, "1234", 4)},
        {"a length beyond the bytes", RawRecord(3, EditPayload(0, 0, "x"), 100)},
        {"a length beyond any document", RawRecord(2, "", std::uint64_t{1} << 40)},
        {"a length of all ones", RawRecord(2, "", ~std::uint64_t{0})},
    };
    // Each bad record is put behind the same good journal, whose one edit must survive.
    for (const Case& c : cases) {
        const std::string bytes = good.bytes + c.record;
        JournalScan scan;
        EXPECT_EQ(ReplayJournal(bytes, base, &scan), "0123456789ab") << c.what;
        EXPECT_TRUE(scan.damaged) << c.what;
        // The valid part ends where the good journal ends, and the refused record must not add to
        // the counts either.
        EXPECT_EQ(scan.validBytes, good.bytes.size()) << c.what;
        EXPECT_EQ(scan.counts.edits, 1u) << c.what;
    }
}

TEST(RecoveryJournalTest, NotAJournal) {
    // Covers no bytes, eight bytes without a header, the magic alone, and the magic followed by
    // something other than a header. The right magic is not enough to make a journal valid.
    for (const std::string& bytes : {std::string(), std::string("ORVJRNL\x02", 8), std::string(kJournalMagic),
                                     std::string(kJournalMagic) + "garbage that is no header"}) {
        JournalScan scan = ScanJournal(bytes);
        EXPECT_FALSE(scan.valid);
        EXPECT_EQ(scan.damaged, !bytes.empty());
        EXPECT_FALSE(ReplayJournal(bytes, std::nullopt));
    }
}

// The pieces against a plain string, under random edits of every size, some across many pieces:
// with the pieces replays use, and with small ones that every edit crosses.
class ChunkedTextTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ChunkedTextTest, FollowsAPlainStringThroughRandomEdits) {
    // The large edits are a few pieces long, whatever the pieces.
    const std::size_t piece = GetParam();
    std::mt19937_64 random(11);
    std::string model(5 * piece, 'a');
    // A repeating alphabet instead of a single letter makes pieces that are lost or out of order
    // visible.
    for (std::size_t i = 0; i < model.size(); ++i) model[i] = static_cast<char>('a' + i % 26);
    ChunkedText text(model, piece);
    for (int round = 0; round < 3000; ++round) {
        // The + 1 lets the start equal the size, which is an append, and keeps the divisor above
        // zero when the text is empty.
        const std::uint64_t start = random() % (model.size() + 1);
        // About one round in ten removes up to nearly three pieces, and another one in ten inserts
        // up to nearly five. The rest change a few bytes at most.
        const std::uint64_t spanKind = random() % 10;
        const std::uint64_t most = model.size() - start;
        // Cut to what is left after the start, so the text under test gets only ranges that exist.
        const std::uint64_t removed = spanKind == 0 ? std::min<std::uint64_t>(most, random() % (3 * piece))
                                                    : std::min<std::uint64_t>(most, random() % 3);
        const std::size_t insertedSize = spanKind == 1 ? random() % (5 * piece) : random() % 4;
        const std::string inserted(insertedSize, static_cast<char>('A' + round % 26));
        model.replace(start, removed, inserted);
        text.Replace(start, removed, inserted);
        // Stops at the first difference in size, since later rounds would only carry it on; the
        // round number tells which edit caused it.
        ASSERT_EQ(text.Size(), model.size()) << round;
    }
    // The content is compared once, after all rounds, because Take hands the text out and leaves
    // the object empty.
    EXPECT_EQ(text.Take(), model);
    EXPECT_EQ(text.Size(), 0u);
}

// With pieces of 50 bytes the large removals reach 149 bytes and the large insertions 249, so they
// span several pieces.
INSTANTIATE_TEST_SUITE_P(PieceSizes, ChunkedTextTest, ::testing::Values(ChunkedText::kPieceSize, 50));

TEST(ChunkedTextEdgesTest, EmptiedAndRefilled) {
    // Three bytes in pieces of two need more than one piece, so the removal below has to clear
    // across a piece border.
    ChunkedText text("abc", 2);
    text.Replace(0, 3, "");
    EXPECT_EQ(text.Size(), 0u);
    // An insertion must still find a place once the text has been emptied. The steps then go from
    // "xy" to "xyz" by an append at the very end, and to "yz".
    text.Replace(0, 0, "xy");
    text.Replace(2, 0, "z");
    text.Replace(0, 1, "");
    EXPECT_EQ(text.Take(), "yz");
    // A text that never held anything must accept its first insertion just as an emptied one does.
    ChunkedText empty;
    empty.Replace(0, 0, "q");
    EXPECT_EQ(empty.Take(), "q");
}

}  // namespace
