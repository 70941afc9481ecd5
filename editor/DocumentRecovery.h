// Keeps a document's unsaved edits in a recovery journal, from the first edit after a load or a
// save until the next save or a close by the user's choice.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "editor/TextModel.h"
#include "framework/FileStore.h"

namespace orvane::recovery {
class Journal;
class RecoveryStore;
}  // namespace orvane::recovery

namespace orvane {

// What the document's text was at its last load or save: what a new journal's edits apply to.
struct RecoveryBase {
    bool untitled = true;  // no file: the text started empty
    // The file could not be looked at when it was loaded or saved, so its bytes cannot be told
    // again: a journal then starts from the whole text.
    bool named = true;
    std::string path;
    FileIdentity identity;   // of the file as loaded or saved
    std::uint64_t hash = 0;  // of the bytes loaded or saved
    std::string title;
};

// Listens to one text model, for one document; the document owns it and ends it before the text
// model ends. The store is asked for at each journal's start and at each tick: null means recovery
// is off (the setting), and a journal already kept is then removed.
class DocumentRecovery : public TextEditListener {
public:
    using StoreSource = std::function<recovery::RecoveryStore*()>;
    using BaseSource = std::function<RecoveryBase()>;

    DocumentRecovery(TextModel& text, StoreSource store, BaseSource base);
    // The journal's file stays: the document did not end by the user's choice.
    ~DocumentRecovery() override;
    DocumentRecovery(const DocumentRecovery&) = delete;
    DocumentRecovery& operator=(const DocumentRecovery&) = delete;

    void TextEdited(std::size_t start, std::size_t removed, std::string_view inserted) override;
    // The text is a file's again (or a new document's): nothing is unsaved.
    void TextLoaded() override;

    // The text was saved: it is the file's now, and the journal goes.
    void Saved();
    // The document closes by the user's choice (saved, or its changes declined): the journal goes.
    void Closed();
    // Everything journaled so far is written and on the disk when this returns (or its bound
    // passed): before a save, a Replace All or a close question. True when a journal holds the
    // whole text on the disk now.
    bool Flush();
    // Run every few seconds: follows the setting (a journal goes when recovery is turned off, and
    // one holding the whole text begins when it is turned on again), and writes the text again
    // where the journal lost it (a full disk that has room again).
    void Tick();

    // A journal is being kept for the document.
    bool Journaling() const { return m_journal != nullptr; }
    // Its file, or empty.
    std::string JournalFile() const;

    // Compaction writes the whole text again once the edits logged since the last whole text are
    // more than the text's size, and at least this many bytes.
    static constexpr std::uint64_t kMinCompaction = std::uint64_t{1} << 20;
    // A journal that lost its text is written again at most this often.
    static constexpr std::chrono::seconds kRetryEvery{3};
    // How long a flush may hold the caller.
    static constexpr std::chrono::milliseconds kFlushBound{3000};

private:
    // A journal for the text as it was before this edit (the base) or, where that cannot be named,
    // for the whole text as it is now (whole: the edit is in it).
    void Begin(recovery::RecoveryStore& store, bool whole);
    void Drop();
    // Writes the whole text into the journal again, where it needs it and the disk may take it.
    void Rewrite(bool force);

    TextModel& m_text;
    StoreSource m_store;
    BaseSource m_base;
    std::unique_ptr<recovery::Journal> m_journal;
    recovery::RecoveryStore* m_journalStore = nullptr;
    // Edits were made that no journal holds (recovery was off, or could not be started).
    bool m_missed = false;
    std::chrono::steady_clock::time_point m_lastRewrite{};
};

}  // namespace orvane
