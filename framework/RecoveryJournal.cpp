// The recovery journal's file format. (Placeholder: the records are not written or read yet.)
#include "framework/RecoveryJournal.h"

namespace orvane::recovery {

void AppendMagic(std::string& out) {
    out += kJournalMagic;
}
void AppendHeader(std::string&, const JournalHeader&) {}
void AppendEdit(std::string&, std::uint64_t, std::uint64_t, std::string_view) {}
void AppendSnapshot(std::string&, std::string_view, const ChangeCounts&) {}

std::string SnapshotRecordWriter::Begin(std::uint64_t, const ChangeCounts&) {
    return {};
}
void SnapshotRecordWriter::Feed(std::string_view) {}
std::string SnapshotRecordWriter::End() {
    return {};
}

JournalScan ScanJournal(std::string_view) {
    return {};
}

std::optional<std::string> ReplayJournal(std::string_view, std::optional<std::string_view>, JournalScan*) {
    return std::nullopt;
}

}  // namespace orvane::recovery
