// The recovery directory: journal files of the documents with unsaved changes, written by one
// background thread, each locked by the process that writes it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FileStore.h"
#include "framework/RecoveryJournal.h"

namespace orvane::recovery {

// $ORVANE_STATE_DIR/recovery where that is set (tests), else $XDG_STATE_HOME/orvane/recovery, else
// ~/.local/state/orvane/recovery ($HOME's).
std::string DefaultRecoveryDirectory();

// Where a new journal's base text comes from.
struct JournalBase {
    enum class Kind {
        Empty,  // an untitled document: the text starts empty
        File,   // the file at path, which must still hold `size` bytes of hash `hash`: the writer
                // copies it into the journal as its first snapshot, off the caller's thread
        Text,   // these bytes
    };
    Kind kind = Kind::Empty;
    std::string path;
    std::uint64_t hash = 0, size = 0;
    std::string text;
};

class RecoveryStore;

// One document's journal. Made and used on one thread (the GUI's); the writing happens on the
// store's thread. The file stays when this ends, unless it was discarded.
class Journal {
public:
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // start..start+removed was replaced by inserted. Costs the record's encoding and nothing that
    // waits for the disk; written within a second or so, and made durable (fdatasync) soon after.
    void Edit(std::uint64_t start, std::uint64_t removed, std::string_view inserted);
    // The whole text as it is now: a new file holding it replaces this one (compaction), and later
    // edits go to that.
    void Snapshot(std::string text);
    // An edit (counted as Edit counts it) that text, the whole text after it, holds: for an edit so
    // large that its record would be followed by a compaction at once.
    void EditInSnapshot(std::uint64_t removed, std::uint64_t inserted, std::string text);
    // Writes and makes durable everything given so far; true when that was done within `wait`.
    bool Flush(std::chrono::milliseconds wait);
    // Removes the file: the document was saved, or closed by the user's choice. Later calls do
    // nothing.
    void Discard();

    // Bytes of edit records since the last snapshot (or the base): compaction is due when this
    // outgrows the text.
    std::uint64_t LoggedSinceSnapshot() const;
    // The journal holds nothing the text can be rebuilt from: its base could not be copied (the
    // file changed before it was), or writing failed and resumed. Snapshot() mends it.
    bool NeedsSnapshot() const;
    const std::string& FilePath() const { return m_file; }

private:
    friend class RecoveryStore;
    struct State;
    Journal(RecoveryStore& store, std::string file, std::shared_ptr<State> state);
    RecoveryStore& m_store;
    std::string m_file;
    std::shared_ptr<State> m_state;  // shared with the writer thread
};

// One for the program. The directory is made (mode 0700) when the first journal is; files are
// 0600; the writer thread starts with the first journal. Never blocks the caller on the disk except
// in Flush, and List and reads at start-up.
class RecoveryStore {
public:
    explicit RecoveryStore(std::string directory);
    // Writes what is pending (waiting a bounded time) and stops the thread; open journals are kept.
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    const std::string& Directory() const { return m_directory; }

    // Writing stopped working (working false: a full disk, an unwritable directory; why: what
    // failed) or works again. Called on the writer thread: the handler posts it on.
    void SetHealthHandler(std::function<void(bool working, FileError why)> handler);
    // Writing works as far as is known.
    bool Working() const;

    // A new journal for a document; its file is made and locked on the writer thread.
    std::unique_ptr<Journal> Begin(const JournalHeader& header, JournalBase base);

    struct Entry {
        std::string file;              // the journal file's path
        JournalScan scan;              // what reading it found
        bool live = false;             // locked by a process still running (this one included)
        bool own = false;              // written by this store
        std::int64_t lastWritten = 0;  // the file's modification time, nanoseconds since the epoch
        std::uint64_t size = 0;        // the file's size in bytes
        bool tooLarge = false;         // over kMaxJournalSize: not read
    };
    // The journals in the directory, each read and checked (files over kMaxJournalSize are listed
    // unread). Nothing when the directory does not exist. headersOnly: only the magic and the
    // header record are read (scan.counts and textSize stay 0), for a cheap look at who edits what.
    std::vector<Entry> List(bool headersOnly = false) const;
    // Whether a write of this many bytes may succeed now: the directory can be made or written, and
    // has the room (statvfs). Cheap: for trying again after a failure without copying a text for
    // nothing.
    bool MayWrite(std::uint64_t bytes) const;
    // A journal file's bytes (at most kMaxJournalSize), or nothing when it cannot be read.
    static std::optional<std::string> ReadJournalFile(const std::string& file);
    // Removes a journal file that no live process holds; false when it could not be removed or is
    // held.
    bool RemoveJournal(const std::string& file);

private:
    friend class Journal;
    struct Writer;
    std::string m_directory;
    // Shared with the thread and with every journal's state: a journal that outlives the store (or
    // a thread that outlives its bounded stop) still finds the mutex it locks.
    std::shared_ptr<Writer> m_writer;
};

}  // namespace orvane::recovery
