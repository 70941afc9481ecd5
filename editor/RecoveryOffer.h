// What the start-up offer of kept unsaved changes shows for each journal, and the text it opens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/RecoveryJournal.h"
#include "framework/RecoveryStore.h"

namespace orvane {

class FileStore;

// Where Recover puts a journal's text.
enum class RecoverInto {
    File,      // the document's own file, which still holds what the journal's edits apply to
    Untitled,  // a new untitled document: the journal was an untitled one's, or its file changed
    Nothing,   // it cannot be recovered: Discard and Later only
};

// One journal as the offer shows it. Plain data, made from a store's entry; the texts are UTF-8
// except `name`, which is a file name's bytes.
struct RecoveryRow {
    std::string journal;  // the journal file
    recovery::JournalHeader header;
    RecoverInto into = RecoverInto::Nothing;
    std::string name;        // the file's name, or "Untitled"
    std::string lastEdited;  // when the journal was last written, in local time
    std::string changes;     // how much changed, for a person
    std::string note;        // what Recover does, or why it cannot; then whether some was lost
    bool damaged = false;    // its last records could not be read
};

// The rows for the journals listed, in the order given: live ones (written by a running program,
// this one included) are left out. The files named in the headers are looked at, and read where
// their identity changed, to tell whether they still hold the journals' bases.
std::vector<RecoveryRow> RecoveryOfferRows(const std::vector<recovery::RecoveryStore::Entry>& entries,
                                           FileStore& files);

// The text the row's journal holds, its edits replayed on the file's bytes where the journal needs
// them; nothing when it cannot be read or rebuilt now.
std::optional<std::string> RecoveredText(const RecoveryRow& row, FileStore& files);

// "1 edit, 12 bytes added, 3 bytes removed": the counts worded for a person.
std::string ChangesText(const recovery::ChangeCounts& counts);
// A size in bytes, KB or MB.
std::string SizeText(std::uint64_t bytes);
// A time in nanoseconds since the epoch, as the local date and time to the minute.
std::string LocalTimeText(std::int64_t nanoseconds);

}  // namespace orvane
