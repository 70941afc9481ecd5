// Fuzz target: any bytes read as a recovery journal. The reader never reads out of bounds or
// allocates by an unchecked length, its scan agrees with itself over the valid prefix, and the
// replayed text is what a plain string gives when the same edits are applied to it.
#include <string>

#include "framework/ChunkedText.h"
#include "framework/RecoveryJournal.h"
#include "fuzz/FuzzSupport.h"

using namespace orvane;
using namespace orvane::recovery;

namespace {

std::uint64_t Le(std::string_view bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The records of a prefix that the scan found valid, applied one by one to a std::string: the
// simplest replay there is, to hold the real one to. Edits before a snapshot apply to a base that
// is not known here (and not needed): they are skipped. The same edits go to a text in pieces of
// three bytes, so that they cross pieces as edits of megabytes do.
std::string PlainReplay(std::string_view valid, std::size_t headerEnd, bool selfContained) {
    std::string text;
    ChunkedText pieces({}, 3);
    bool known = !selfContained;
    for (std::size_t pos = headerEnd; pos < valid.size();) {
        const std::size_t length = static_cast<std::size_t>(Le(valid, pos, 8));
        const std::string_view payload = valid.substr(pos + 9, length);
        if (valid[pos + 8] == static_cast<char>(RecordType::Snapshot)) {
            text.assign(payload.substr(24));
            pieces = ChunkedText(text, 3);
            known = true;
        } else if (known) {
            FUZZ_CHECK(valid[pos + 8] == static_cast<char>(RecordType::Edit));
            text.replace(Le(payload, 0, 8), Le(payload, 8, 8), payload.substr(16));
            pieces.Replace(Le(payload, 0, 8), Le(payload, 8, 8), payload.substr(16));
            FUZZ_CHECK(pieces.Size() == text.size());
        }
        pos += 13 + length;
    }
    FUZZ_CHECK(pieces.Take() == text);
    return text;
}

}  // namespace

// Input: the journal's bytes. The base offered is the empty text: a journal whose header names an
// empty file (with its hash) replays on it; any other needs a snapshot.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::AsText(data, size);
    const JournalScan scan = ScanJournal(bytes);
    FUZZ_CHECK(scan.validBytes <= bytes.size());
    FUZZ_CHECK(scan.damaged == (scan.validBytes < bytes.size()));
    FUZZ_CHECK(scan.valid || scan.validBytes == 0);

    JournalScan replayed;
    const std::optional<std::string> text = ReplayJournal(bytes, std::string_view(), &replayed);
    FUZZ_CHECK(replayed.validBytes == scan.validBytes && replayed.textSize == scan.textSize);
    if (!scan.valid) {
        FUZZ_CHECK(!text);
        return 0;
    }
    // The valid prefix alone reads the same, with nothing left over.
    const std::string_view valid = bytes.substr(0, scan.validBytes);
    const JournalScan again = ScanJournal(valid);
    FUZZ_CHECK(again.valid && !again.damaged && again.validBytes == scan.validBytes);
    FUZZ_CHECK(again.textSize == scan.textSize && again.counts.edits == scan.counts.edits);

    if (!text) {
        // Only a base that is not the empty text is refused.
        FUZZ_CHECK(!scan.selfContained && !scan.header.untitled);
        return 0;
    }
    FUZZ_CHECK(text->size() == scan.textSize);
    const std::size_t headerEnd = kJournalMagic.size() + 13 + static_cast<std::size_t>(Le(bytes, 8, 8));
    FUZZ_CHECK(*text == PlainReplay(valid, headerEnd, scan.selfContained));
    return 0;
}
