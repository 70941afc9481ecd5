// The rows of the offer of kept unsaved changes, and the text a recovery opens.
#include "editor/RecoveryOffer.h"

#include <cstdio>
#include <ctime>

#include "editor/FileMessages.h"
#include "framework/FileStore.h"
#include "framework/LoadedFile.h"
#include "framework/StringSink.h"
#include "resources/Strings.h"

namespace orvane {

namespace {

// Turns the recovery store's entries into rows to show, and later rebuilds the text behind a row.
// RecoveryOfferRows skips live entries and RowOf words the others, with JudgeFile comparing a
// named file with the journal's recorded base to choose row.into. RecoveredText acts on that
// choice but reads the journal again, so it can still return nothing for a row that looked
// recoverable.
std::optional<std::string> ReadFile(FileStore& files, const std::string& path) {
    StringSink sink;
    if (files.Read(path, sink) != FileError::None) return std::nullopt;
    // A member of a local is not moved implicitly, so the explicit move spares a copy of the whole
    // file.
    return std::move(sink.text);
}

// A path without a slash is returned whole.
std::string FileName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Format(unsigned id, std::string_view arg) {
    return FormatMessage1(LoadString(id), arg);
}

// A number with one decimal of its unit, the decimal left out when it is 0.
std::string Scaled(std::uint64_t bytes, std::uint64_t unit) {
    // Adding half a unit rounds to the nearest tenth: 1536 bytes in units of 1024 give (15360 +
    // 512) / 1024 = 15, shown as "1.5".
    const std::uint64_t tenths = (bytes * 10 + unit / 2) / unit;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text;
}

// What Recover does with a journal of a named file, judged by what the file holds now.
void JudgeFile(const recovery::RecoveryStore::Entry& entry, FileStore& files, RecoveryRow& row) {
    LoadedFile base;
    // The identity and hash from the journal's header stand for the file the edits were made on,
    // so Compare measures the disk against that base.
    base.Set(entry.scan.header.identity, entry.scan.header.baseHash);
    const DiskChange change = base.Compare(files, entry.scan.header.path);
    if (change == DiskChange::None) {
        row.into = RecoverInto::File;
        row.note = LoadString(IDS_RECOVERY_INTO_FILE);
    } else if (entry.scan.selfContained) {
        // A self-contained journal needs no base bytes, so its text can open as a new document.
        row.into = RecoverInto::Untitled;
        row.note =
            LoadString(change == DiskChange::Deleted ? IDS_RECOVERY_FILE_GONE : IDS_RECOVERY_FILE_CHANGED);
    } else {
        // The edits apply to bytes no longer there: nothing can be rebuilt.
        row.into = RecoverInto::Nothing;
        row.note =
            LoadString(change == DiskChange::Deleted ? IDS_RECOVERY_BASE_GONE : IDS_RECOVERY_BASE_CHANGED);
    }
}

RecoveryRow RowOf(const recovery::RecoveryStore::Entry& entry, FileStore& files) {
    RecoveryRow row;
    row.journal = entry.file;
    row.header = entry.scan.header;
    row.lastEdited = LocalTimeText(entry.lastWritten);
    const bool readable = entry.scan.valid && !entry.tooLarge;
    row.name = readable && !entry.scan.header.untitled ? FileName(entry.scan.header.path)
                                                       : std::string(LoadString(IDS_RECOVERY_UNTITLED));
    // Tested before validity, so an oversized journal reports its size and the limit; into keeps
    // its default, Nothing.
    if (entry.tooLarge) {
        row.changes = SizeText(entry.size);
        row.note = Format(IDS_RECOVERY_TOO_LARGE, SizeText(recovery::kMaxJournalSize));
        return row;
    }
    if (!entry.scan.valid) {
        row.note = LoadString(IDS_RECOVERY_UNREADABLE);
        return row;
    }
    row.changes = ChangesText(entry.scan.counts);
    if (entry.scan.header.untitled) {
        row.into = RecoverInto::Untitled;
        row.note = LoadString(IDS_RECOVERY_INTO_NEW);
    } else {
        JudgeFile(entry, files, row);
    }
    // The damage notice comes last because JudgeFile assigns note and would overwrite it.
    row.damaged = entry.scan.damaged;
    if (row.damaged) row.note += std::string(" ") + std::string(LoadString(IDS_RECOVERY_DAMAGED));
    return row;
}

}  // namespace

std::vector<RecoveryRow> RecoveryOfferRows(const std::vector<recovery::RecoveryStore::Entry>& entries,
                                           FileStore& files) {
    std::vector<RecoveryRow> rows;
    for (const recovery::RecoveryStore::Entry& entry : entries)
        if (!entry.live) rows.push_back(RowOf(entry, files));
    return rows;
}

std::optional<std::string> RecoveredText(const RecoveryRow& row, FileStore& files) {
    if (row.into == RecoverInto::Nothing) return std::nullopt;
    const std::optional<std::string> bytes = recovery::RecoveryStore::ReadJournalFile(row.journal);
    if (!bytes) return std::nullopt;
    // Replaying without a base comes first, so a journal that holds all it needs never depends on
    // its file.
    if (auto text = recovery::ReplayJournal(*bytes, std::nullopt)) return text;
    // The journal's edits start from the file's bytes: ReplayJournal checks they are still the base.
    if (row.header.untitled) return std::nullopt;
    const std::optional<std::string> base = ReadFile(files, row.header.path);
    if (!base) return std::nullopt;
    return recovery::ReplayJournal(*bytes, std::string_view(*base));
}

std::string ChangesText(const recovery::ChangeCounts& counts) {
    std::string text = counts.edits == 1 ? std::string(LoadString(IDS_RECOVERY_ONE_EDIT))
                                         : Format(IDS_RECOVERY_EDITS, std::to_string(counts.edits));
    text += ", " + Format(IDS_RECOVERY_ADDED, SizeText(counts.inserted));
    text += ", " + Format(IDS_RECOVERY_REMOVED, SizeText(counts.removed));
    return text;
}

// The limits are exclusive: 1023 is worded in bytes, 1024 as 1 in the KB string, and 1048576 as 1
// in the MB string.
std::string SizeText(std::uint64_t bytes) {
    constexpr std::uint64_t kKb = 1024, kMb = 1024 * 1024;
    if (bytes == 1) return std::string(LoadString(IDS_RECOVERY_ONE_BYTE));
    if (bytes < kKb) return Format(IDS_RECOVERY_BYTES, std::to_string(bytes));
    if (bytes < kMb) return Format(IDS_RECOVERY_KB, Scaled(bytes, kKb));
    return Format(IDS_RECOVERY_MB, Scaled(bytes, kMb));
}

std::string LocalTimeText(std::int64_t nanoseconds) {
    // Integer division drops the fraction of a second, which the minute format would not show.
    const std::time_t seconds = static_cast<std::time_t>(nanoseconds / 1'000'000'000);
    std::tm local{};
    // localtime_r returns null for a time it cannot convert, and the text is then empty.
    if (!localtime_r(&seconds, &local)) return {};
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return std::string(text, length);
}

}  // namespace orvane
