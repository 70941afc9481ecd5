// The recovery journal's file format: the edits made to a document since it was loaded or saved,
// against a named base, in records that each carry their own checksum.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/FileStore.h"
#include "framework/TextEncoding.h"

namespace orvane::recovery {

// A journal file starts with these eight bytes; then come records, the first of them the header.
// A record is its payload's length (8 bytes, little-endian), its type (1 byte), the payload, and a
// CRC-32C of the type and the payload (4 bytes, little-endian).
inline constexpr std::string_view kJournalMagic{"ORVJRNL\x01", 8};
inline constexpr std::string_view kJournalSuffix = ".journal";
// A journal file larger than this is not read (a document is at most kMaxDocumentSize; compaction
// keeps a journal within about twice its document).
inline constexpr std::uint64_t kMaxJournalSize = 3 * std::uint64_t{kMaxDocumentSize};

enum class RecordType : std::uint8_t { Header = 1, Snapshot = 2, Edit = 3 };

// What the journal's edits apply to, and what the document was when the journal began.
struct JournalHeader {
    // The base is "untitled, empty": no file, and the edits start from an empty text.
    bool untitled = true;
    // The document's file (absolute) and its identity and the hash and size of the bytes loaded
    // from it or last saved to it; unused when untitled.
    std::string path;
    FileIdentity identity;
    std::uint64_t baseHash = 0;
    std::uint64_t baseSize = 0;
    std::string title;  // the window's title ("Untitled3", "index.html")
    TextEncoding encoding = TextEncoding::Utf8;
    std::uint8_t lineEndings = 0;  // the editor's line-ending kind, kept as it is given
    std::int64_t created = 0;      // when the journal began, nanoseconds since the epoch
    std::int64_t pid = 0;          // the process that writes it
};

// Counts of what changed since the base, carried over a compaction.
struct ChangeCounts {
    std::uint64_t edits = 0;
    std::uint64_t inserted = 0;  // bytes
    std::uint64_t removed = 0;   // bytes
};

// Each appends one whole record to out.
void AppendMagic(std::string& out);
void AppendHeader(std::string& out, const JournalHeader& header);
// start..start+removed of the text was replaced by inserted.
void AppendEdit(std::string& out, std::uint64_t start, std::uint64_t removed, std::string_view inserted);
// The whole text as it is now, and the counts up to now: later edits apply to this text.
void AppendSnapshot(std::string& out, std::string_view text, const ChangeCounts& counts);

// A snapshot record written in pieces, for a text that is never held whole (copied from a file):
// Begin's bytes, then each piece (fed here too, for the checksum), then End's bytes.
class SnapshotRecordWriter {
public:
    std::string Begin(std::uint64_t size, const ChangeCounts& counts);
    void Feed(std::string_view piece);
    std::string End();

private:
    std::uint32_t m_crc = 0;
};

// What a read of a journal found. Reading stops at the first record that is cut short, fails its
// checksum, is of no known type, or does not fit the text (an edit beyond its end): everything
// before it is the valid prefix.
struct JournalScan {
    bool valid = false;  // the magic and a whole header were read
    JournalHeader header;
    bool selfContained = false;  // a snapshot was read: the text needs no base file
    ChangeCounts counts;         // since the base, as far as the valid prefix goes
    std::uint64_t textSize = 0;  // the text's length at the end of the valid prefix
    std::uint64_t validBytes = 0;
    bool damaged = false;  // bytes after the valid prefix could not be read
};

// Checks every record; reads nothing but bytes.
JournalScan ScanJournal(std::string_view bytes);

// The text at the end of the journal's valid prefix. base: the bytes of the header's file; needed
// (and its hash checked against the header's) only while the journal has no snapshot before its
// first edit. Nothing when the journal is not valid or needs a base that is missing or other.
std::optional<std::string> ReplayJournal(std::string_view bytes, std::optional<std::string_view> base,
                                         JournalScan* scan = nullptr);

}  // namespace orvane::recovery
