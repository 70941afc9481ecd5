// The recovery journal's file format: records written, checked and replayed.
#include "framework/RecoveryJournal.h"

#include <cstring>

#include "framework/ChunkedText.h"
#include "framework/ContentHash.h"
#include "framework/Crc32c.h"

namespace orvane::recovery {

namespace {

// Turns a document's changes into framed, checksummed records in a string, and turns such bytes
// back into text. The Append functions frame what they write with OpenRecord and CloseRecord,
// while reading goes through ReadRecord. Walk decides how far the bytes hold together, tracking
// text length and counts without building the text. ReplayJournal runs Walk first, then reads the
// accepted prefix again without checksums, so its second pass relies on what Walk verified. No
// file is touched here: callers bring the bytes and store the results.
constexpr std::size_t kLengthBytes = 8, kTypeBytes = 1, kCrcBytes = 4;
// 8 + 1 + 4 = 13 bytes around each payload, so a 20-byte payload makes a 33-byte record.
constexpr std::size_t kFraming = kLengthBytes + kTypeBytes + kCrcBytes;
constexpr std::size_t kCountsBytes = 3 * 8;
constexpr std::size_t kEditFixedBytes = 2 * 8;
// A header holds two strings (a path and a title) and fixed fields: no real one comes near this.
constexpr std::uint64_t kMaxHeaderPayload = 64 * 1024;
// The largest payload read: a snapshot of the largest document, and its counts.
constexpr std::uint64_t kMaxPayload = std::uint64_t{kMaxDocumentSize} + 4096;

// Shifts put the low byte first whatever the machine's own byte order: 0x0102 is stored as 02 01
// and six zero bytes.
void PutU64(std::string& out, std::uint64_t value) {
    char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
    out.append(bytes, 8);
}
void PutU32(std::string& out, std::uint32_t value) {
    char bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
    out.append(bytes, 4);
}
// The size is stored in 32 bits, so text must be shorter than 4 GiB for String to read it back
// whole.
void PutString(std::string& out, std::string_view text) {
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}
std::uint64_t GetU64(const char* p) {
    std::uint64_t value = 0;
    // The cast to unsigned char keeps a byte such as 0xFF from being sign-extended and overwriting
    // the higher bytes already gathered.
    for (int i = 7; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(p[i]);
    return value;
}
std::uint32_t GetU32(const char* p) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(p[i]);
    return value;
}

// The length and type of a record; the caller appends the payload, then CloseRecord its checksum.
std::size_t OpenRecord(std::string& out, RecordType type, std::uint64_t payloadSize) {
    PutU64(out, payloadSize);
    // The checksum starts at the type byte, so its position is handed back; the length before it
    // is not covered.
    const std::size_t typeAt = out.size();
    out += static_cast<char>(type);
    return typeAt;
}
void CloseRecord(std::string& out, std::size_t typeAt) {
    // Covers everything from typeAt to the end of out, so nothing but this record's payload may be
    // appended between OpenRecord and this call.
    PutU32(out, Crc32c(std::string_view(out).substr(typeAt)));
}

void PutCounts(std::string& out, const ChangeCounts& counts) {
    PutU64(out, counts.edits);
    PutU64(out, counts.inserted);
    PutU64(out, counts.removed);
}

// Reads fields off a payload; any read past its end makes it fail, and later reads give zeros.
class PayloadReader {
public:
    explicit PayloadReader(std::string_view payload) : m_rest(payload) {}
    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_rest.empty(); }
    std::uint64_t U64() { return Take(8) ? GetU64(m_taken.data()) : 0; }
    std::uint32_t U32() { return Take(4) ? GetU32(m_taken.data()) : 0; }
    std::uint8_t U8() { return Take(1) ? static_cast<std::uint8_t>(m_taken[0]) : 0; }
    bool Flag() {
        const std::uint8_t value = U8();
        // Only 0 and 1 are accepted; another value fails the whole payload instead of counting as
        // true.
        if (value > 1) m_ok = false;
        return value == 1;
    }
    std::string String() {
        // If the size itself cannot be read, U32 gives 0, and Take still refuses because the
        // failure sticks.
        const std::uint32_t size = U32();
        return Take(size) ? std::string(m_taken) : std::string();
    }
    std::string_view Rest() {
        const std::string_view rest = m_rest;
        m_rest = {};
        return rest;
    }

private:
    bool Take(std::uint64_t size) {
        // The size is compared as 64 bits before it is narrowed, and a failed read consumes
        // nothing.
        if (!m_ok || size > m_rest.size()) {
            m_ok = false;
            return false;
        }
        m_taken = m_rest.substr(0, static_cast<std::size_t>(size));
        m_rest.remove_prefix(static_cast<std::size_t>(size));
        return true;
    }
    std::string_view m_rest, m_taken;
    bool m_ok = true;
};

// Reads the fields in exactly the order AppendHeader writes them; a field added or moved in one
// must change in the other, since nothing in the payload names its fields.
bool ParseHeader(std::string_view payload, JournalHeader& header) {
    PayloadReader in(payload);
    header.untitled = in.Flag();
    header.path = in.String();
    header.identity.device = in.U64();
    header.identity.inode = in.U64();
    header.identity.size = in.U64();
    header.identity.modified = static_cast<std::int64_t>(in.U64());
    header.identity.changed = static_cast<std::int64_t>(in.U64());
    header.identity.writable = in.Flag();
    header.baseHash = in.U64();
    header.baseSize = in.U64();
    header.title = in.String();
    const std::uint8_t encoding = in.U8();
    // Checked before the cast, so that header.encoding never holds a value beyond the last
    // enumerator.
    if (encoding > static_cast<std::uint8_t>(TextEncoding::Latin1)) return false;
    header.encoding = static_cast<TextEncoding>(encoding);
    header.lineEndings = in.U8();
    header.created = static_cast<std::int64_t>(in.U64());
    header.pid = static_cast<std::int64_t>(in.U64());
    // Bytes left over fail the header just as missing ones do, and an untitled document must have
    // a base of size 0.
    return in.Ok() && in.AtEnd() && (!header.untitled || header.baseSize == 0);
}

ChangeCounts ParseCounts(PayloadReader& in) {
    ChangeCounts counts;
    counts.edits = in.U64();
    counts.inserted = in.U64();
    counts.removed = in.U64();
    return counts;
}

// The payload is a view into the scanned bytes, which must outlive the record.
struct Record {
    RecordType type{};
    std::string_view payload;
    std::size_t offset = 0;  // where the record starts
};

// The record at pos, whole and with its checksum right; nothing when it is not.
std::optional<Record> ReadRecord(std::string_view bytes, std::size_t pos, std::uint64_t maxPayload,
                                 bool checkCrc) {
    // pos must not be past the end of bytes, or this unsigned subtraction would wrap around.
    if (bytes.size() - pos < kFraming) return std::nullopt;
    const std::uint64_t length = GetU64(bytes.data() + pos);
    // The framing is taken from what is left rather than added to length, which could overflow.
    // With 40 bytes left, the longest payload accepted is 27.
    if (length > maxPayload || length > bytes.size() - pos - kFraming) return std::nullopt;
    const std::string_view typed =
        bytes.substr(pos + kLengthBytes, kTypeBytes + static_cast<std::size_t>(length));
    if (checkCrc && Crc32c(typed) != GetU32(typed.data() + typed.size())) return std::nullopt;
    const auto type = static_cast<std::uint8_t>(typed[0]);
    // The range test works because the record types are numbered without gaps from Header to Edit.
    if (type < static_cast<std::uint8_t>(RecordType::Header) ||
        type > static_cast<std::uint8_t>(RecordType::Edit))
        return std::nullopt;
    return Record{static_cast<RecordType>(type), typed.substr(kTypeBytes), pos};
}

std::size_t RecordSize(const Record& record) {
    return kFraming + record.payload.size();
}

struct Edit {
    std::uint64_t start = 0, removed = 0;
    std::string_view inserted;
};

Edit ParseEdit(std::string_view payload) {
    PayloadReader in(payload);
    Edit edit;
    edit.start = in.U64();
    edit.removed = in.U64();
    edit.inserted = in.Rest();
    return edit;
}

// Walks the valid prefix: the scan, and where the last snapshot starts (0: none).
JournalScan Walk(std::string_view bytes, bool headerOnly, std::size_t* lastSnapshot) {
    JournalScan scan;
    if (bytes.substr(0, kJournalMagic.size()) != kJournalMagic) {
        // An empty file is not valid, but not damaged either.
        scan.damaged = !bytes.empty();
        return scan;
    }
    std::size_t pos = kJournalMagic.size();
    const std::optional<Record> first = ReadRecord(bytes, pos, kMaxHeaderPayload, true);
    if (!first || first->type != RecordType::Header || !ParseHeader(first->payload, scan.header)) {
        // ParseHeader may have filled some fields before it failed; none of them may reach the
        // caller.
        scan.header = {};
        scan.damaged = true;
        return scan;
    }
    scan.valid = true;
    pos += RecordSize(*first);
    scan.validBytes = pos;
    if (headerOnly) return scan;
    scan.textSize = scan.header.untitled ? 0 : scan.header.baseSize;
    while (pos < bytes.size()) {
        const std::optional<Record> record = ReadRecord(bytes, pos, kMaxPayload, true);
        if (!record) break;
        if (record->type == RecordType::Snapshot) {
            if (record->payload.size() < kCountsBytes) break;
            PayloadReader in(record->payload);
            // The snapshot's counts replace the running ones, as they already include all changes
            // up to it; adding them would count earlier edits twice.
            scan.counts = ParseCounts(in);
            scan.textSize = record->payload.size() - kCountsBytes;
            scan.selfContained = true;
            // A record can never start at 0, where the magic is, so 0 is free to mean that there
            // is no snapshot.
            if (lastSnapshot) *lastSnapshot = pos;
        } else if (record->type == RecordType::Edit) {
            if (record->payload.size() < kEditFixedBytes) break;
            const Edit edit = ParseEdit(record->payload);
            // Two comparisons avoid the overflow that start + removed could have. In a text of 10
            // bytes, an edit at 8 may remove at most 2; removing 2 and inserting 5 then leaves 13.
            if (edit.start > scan.textSize || edit.removed > scan.textSize - edit.start) break;
            scan.textSize = scan.textSize - edit.removed + edit.inserted.size();
            scan.counts.edits += 1;
            scan.counts.inserted += edit.inserted.size();
            scan.counts.removed += edit.removed;
        } else {
            break;  // a second header
        }
        pos += RecordSize(*record);
        // Moved only after a record is accepted in full, so each break above leaves it at the end
        // of the last good record.
        scan.validBytes = pos;
    }
    scan.damaged = scan.validBytes < bytes.size();
    return scan;
}

}  // namespace

void AppendMagic(std::string& out) {
    out += kJournalMagic;
}

void AppendHeader(std::string& out, const JournalHeader& header) {
    std::string payload;
    payload += static_cast<char>(header.untitled ? 1 : 0);
    PutString(payload, header.path);
    PutU64(payload, header.identity.device);
    PutU64(payload, header.identity.inode);
    PutU64(payload, header.identity.size);
    PutU64(payload, static_cast<std::uint64_t>(header.identity.modified));
    PutU64(payload, static_cast<std::uint64_t>(header.identity.changed));
    payload += static_cast<char>(header.identity.writable ? 1 : 0);
    PutU64(payload, header.baseHash);
    // ParseHeader rejects an untitled header with any other size, so 0 is written whatever the
    // caller set.
    PutU64(payload, header.untitled ? 0 : header.baseSize);
    PutString(payload, header.title);
    payload += static_cast<char>(header.encoding);
    payload += static_cast<char>(header.lineEndings);
    PutU64(payload, static_cast<std::uint64_t>(header.created));
    PutU64(payload, static_cast<std::uint64_t>(header.pid));
    const std::size_t typeAt = OpenRecord(out, RecordType::Header, payload.size());
    out += payload;
    CloseRecord(out, typeAt);
}

void AppendEdit(std::string& out, std::uint64_t start, std::uint64_t removed, std::string_view inserted) {
    // The length comes before the payload, so it is worked out beforehand: 5 inserted bytes give a
    // payload of 21 and a record of 34.
    const std::size_t typeAt = OpenRecord(out, RecordType::Edit, kEditFixedBytes + inserted.size());
    PutU64(out, start);
    PutU64(out, removed);
    out += inserted;
    CloseRecord(out, typeAt);
}

void AppendSnapshot(std::string& out, std::string_view text, const ChangeCounts& counts) {
    // Goes through the piecewise writer, so both ways of writing a snapshot give the same bytes.
    SnapshotRecordWriter writer;
    out += writer.Begin(text.size(), counts);
    writer.Feed(text);
    out += text;
    out += writer.End();
}

// size must equal the total of the pieces that follow, since the length is already written when
// they arrive.
std::string SnapshotRecordWriter::Begin(std::uint64_t size, const ChangeCounts& counts) {
    std::string out;
    const std::size_t typeAt = OpenRecord(out, RecordType::Snapshot, kCountsBytes + size);
    PutCounts(out, counts);
    // Begins with the type and the counts; Feed carries the checksum on from there, so pieces must
    // be fed in the order they are written.
    m_crc = Crc32c(std::string_view(out).substr(typeAt));
    return out;
}

void SnapshotRecordWriter::Feed(std::string_view piece) {
    m_crc = Crc32c(piece, m_crc);
}

std::string SnapshotRecordWriter::End() {
    std::string out;
    PutU32(out, m_crc);
    return out;
}

JournalScan ScanJournal(std::string_view bytes) {
    return Walk(bytes, false, nullptr);
}

std::optional<std::string> ReplayJournal(std::string_view bytes, std::optional<std::string_view> base,
                                         JournalScan* scanOut) {
    std::size_t lastSnapshot = 0;
    const JournalScan scan = Walk(bytes, false, &lastSnapshot);
    // Filled in before any return, so the caller learns what was found even when no text comes
    // back.
    if (scanOut) *scanOut = scan;
    if (!scan.valid) return std::nullopt;
    // Cuts off the unreadable tail, so a damaged journal still yields the text up to its last good
    // record.
    const std::string_view valid = bytes.substr(0, static_cast<std::size_t>(scan.validBytes));
    ChunkedText text;
    std::size_t pos = 0;
    if (lastSnapshot) {
        // Walk has already accepted this record, so the checksum is not worked out again and the
        // result is used without a test.
        const std::optional<Record> snapshot = ReadRecord(valid, lastSnapshot, kMaxPayload, false);
        text = ChunkedText(snapshot->payload.substr(kCountsBytes));
        pos = lastSnapshot + RecordSize(*snapshot);
    } else {
        if (!scan.header.untitled) {
            // The size is compared first, which spares hashing a base of the wrong length.
            if (!base || base->size() != scan.header.baseSize ||
                ContentHash::Of(*base) != scan.header.baseHash)
                return std::nullopt;
            text = ChunkedText(*base);
        }
        pos = kJournalMagic.size() +
              RecordSize(*ReadRecord(valid, kJournalMagic.size(), kMaxHeaderPayload, false));
    }
    // Every record here passed the scan: only edits follow the last snapshot.
    while (pos < valid.size()) {
        const std::optional<Record> record = ReadRecord(valid, pos, kMaxPayload, false);
        const Edit edit = ParseEdit(record->payload);
        // The range fits because Walk checked each edit against the same running length, starting
        // from the same base or snapshot.
        text.Replace(edit.start, edit.removed, edit.inserted);
        pos += RecordSize(*record);
    }
    return text.Take();
}

}  // namespace orvane::recovery
