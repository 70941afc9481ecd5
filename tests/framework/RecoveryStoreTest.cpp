// The recovery directory on a real disk: journals written by the thread, locked by their process,
// compacted, listed, removed, and what happens when the disk is full or cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/ContentHash.h"
#include "framework/RecoveryStore.h"
#include "tests/support/AwkwardBytes.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileFaults.h"
#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using namespace orvane;
using namespace orvane::recovery;
using namespace std::chrono_literals;
using test::AwkwardBytes;

// Flush takes this bound as well. A test whose writing works does not wait for it to run out; it
// costs time only when something is stuck.
constexpr auto kLongWait = 10000ms;  // a bound for waits that end much sooner

// Waits until condition holds, up to a generous bound; whether it came to hold.
template <class Condition>
bool Eventually(Condition condition) {
    // The steady clock keeps the bound right when the wall clock is set during the test. The
    // condition is asked before the clock, so it runs at least once, and once more after the last
    // sleep before the wait is given up.
    const auto until = std::chrono::steady_clock::now() + kLongWait;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// A path that cannot be examined gives 0, which equals neither 0700 nor 0600, so a missing file
// fails the comparison instead of passing it. The mask drops the file type bits and keeps the
// permission, set-id and sticky bits.
unsigned ModeOf(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Gives nullopt both when the file cannot be read and when its edits have nothing to replay on. In
// the first case ReplayJournal is not reached and scan stays as the caller left it. The base
// stands in for the document's text where the journal holds no snapshot.
std::optional<std::string> Replayed(const std::string& file,
                                    std::optional<std::string_view> base = std::nullopt,
                                    JournalScan* scan = nullptr) {
    const std::optional<std::string> bytes = RecoveryStore::ReadJournalFile(file);
    if (!bytes) return std::nullopt;
    return ReplayJournal(*bytes, base, scan);
}

// The hash and size come from the bytes passed in, not from the file at path. A test can therefore
// describe one content as loaded while another lies on the disk.
JournalHeader FileHeader(const fs::path& path, std::string_view bytes) {
    JournalHeader header;
    header.untitled = false;
    header.path = path.string();
    header.baseHash = ContentHash::Of(bytes);
    header.baseSize = bytes.size();
    header.title = path.filename().string();
    return header;
}

// Has to be given the same path and bytes as FileHeader, so that header and base describe the same
// loaded content.
JournalBase FileBase(const fs::path& path, std::string_view bytes) {
    JournalBase base;
    base.kind = JournalBase::Kind::File;
    base.path = path.string();
    base.hash = ContentHash::Of(bytes);
    base.size = bytes.size();
    return base;
}

// Edits of a document kept alongside as a plain string.
struct Typist {
    // A reference: the journal has to outlive the Typist. The text must begin equal to the
    // journal's base, or the comparisons after a replay mean nothing.
    Journal& journal;
    std::string text;
    // The string changes before the journal is told, so inserted must not point into text: its
    // bytes could be moved or overwritten before Edit reads them.
    void Replace(std::uint64_t start, std::uint64_t removed, std::string_view inserted) {
        text.replace(start, removed, inserted);
        journal.Edit(start, removed, inserted);
    }
};

class RecoveryStoreTest : public ::testing::Test {
protected:
    test::ScratchDir m_scratch{"orvane-recovery"};
    // Three levels below the scratch directory, none of them made by the fixture. The store has to
    // make them itself, and a test that needs the directory beforehand creates it first.
    std::string Dir() const { return (m_scratch.Path() / "state" / "orvane" / "recovery").string(); }
};

// The first variable with a value that is not empty decides. ORVANE_STATE_DIR gets only
// "/recovery" appended, XDG_STATE_HOME gets "/orvane/recovery", and HOME gets "/.local/state"
// before that. An empty string counts as unset, as the third and fifth cases show.
TEST(DefaultRecoveryDirectoryTest, FollowsTheEnvironment) {
    struct Case {
        const char *state, *xdg, *home, *expected;
    } cases[] = {
        {"/t/state", "/x", "/h", "/t/state/recovery"},
        {nullptr, "/x/state", "/h", "/x/state/orvane/recovery"},
        {"", "/x/state", "/h", "/x/state/orvane/recovery"},
        {nullptr, nullptr, "/home/ann", "/home/ann/.local/state/orvane/recovery"},
        {nullptr, "", "/home/ann", "/home/ann/.local/state/orvane/recovery"},
    };
    const char* names[] = {"ORVANE_STATE_DIR", "XDG_STATE_HOME", "HOME"};
    // Copies, because a pointer from getenv may no longer be good after setenv or unsetenv. An
    // empty optional records that the variable was not set at all, which differs from set but
    // empty.
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i)
        if (const char* value = std::getenv(names[i])) saved[i] = value;
    for (const Case& c : cases) {
        // The order has to match names, since both are indexed by the same i.
        const char* values[] = {c.state, c.xdg, c.home};
        for (int i = 0; i < 3; ++i) {
            if (values[i]) {
                ::setenv(names[i], values[i], 1);
            } else {
                ::unsetenv(names[i]);
            }
        }
        // EXPECT and not ASSERT: a failed case must not leave the function before the loop below
        // has put the environment back for the tests that follow.
        EXPECT_EQ(DefaultRecoveryDirectory(), c.expected);
    }
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) {
            ::setenv(names[i], saved[i]->c_str(), 1);
        } else {
            ::unsetenv(names[i]);
        }
    }
}

TEST_F(RecoveryStoreTest, UntitledJournalIsWrittenPrivatelyAndReadBack) {
    RecoveryStore store(Dir());
    EXPECT_TRUE(store.List().empty());  // no directory yet
    const std::unique_ptr<Journal> journal = store.Begin(JournalHeader{}, JournalBase{});
    Typist typist{*journal, ""};
    typist.Replace(0, 0, AwkwardBytes());
    typist.Replace(6, 2, "\r\n\r\n");
    typist.Replace(typist.text.size(), 0, "\xe9\0end");
    typist.Replace(0, 1, "");
    // Edits are written by the store's thread, so the file may be compared only after Flush has
    // reported them written.
    ASSERT_TRUE(journal->Flush(kLongWait));

    EXPECT_EQ(Replayed(journal->FilePath()), typist.text);
    EXPECT_EQ(fs::path(journal->FilePath()).parent_path(), Dir());
    EXPECT_TRUE(journal->FilePath().ends_with(kJournalSuffix));
    // The directory and the parents it made are private; the file is the user's alone.
    EXPECT_EQ(ModeOf(Dir()), 0700u);
    EXPECT_EQ(ModeOf(m_scratch.Path() / "state" / "orvane"), 0700u);
    EXPECT_EQ(ModeOf(m_scratch.Path() / "state"), 0700u);
    EXPECT_EQ(ModeOf(journal->FilePath()), 0600u);

    const std::vector<RecoveryStore::Entry> entries = store.List();
    ASSERT_EQ(entries.size(), 1u);
    const RecoveryStore::Entry& entry = entries[0];
    EXPECT_EQ(entry.file, journal->FilePath());
    EXPECT_TRUE(entry.live);
    EXPECT_TRUE(entry.own);
    EXPECT_FALSE(entry.tooLarge);
    EXPECT_EQ(entry.size, fs::file_size(entry.file));
    EXPECT_GT(entry.lastWritten, 0);
    EXPECT_TRUE(entry.scan.valid);
    EXPECT_FALSE(entry.scan.damaged);
    EXPECT_TRUE(entry.scan.header.untitled);
    EXPECT_EQ(entry.scan.header.pid, ::getpid());
    EXPECT_GT(entry.scan.header.created, 0);
    // One for each Replace above, the pure removal included.
    EXPECT_EQ(entry.scan.counts.edits, 4u);
    EXPECT_EQ(entry.scan.textSize, typist.text.size());
    EXPECT_FALSE(store.RemoveJournal(entry.file)) << "a live journal is never removed";
}

// A file's bytes are copied into the journal as its first snapshot, so that the journal recovers
// without the file; a file that changed before the copy is not copied, and a snapshot mends that.
TEST_F(RecoveryStoreTest, BaseFileIsCopiedWhenItIsStillTheOneLoaded) {
    const fs::path page = m_scratch.Path() / "page.htm";
    const std::string loaded = AwkwardBytes();
    struct Case {
        const char* what;
        // Either difference is enough to refuse the copy. The same-size case can be told by the
        // hash alone, as its length equals baseSize.
        std::string onDisk;
        bool copied;
    } cases[] = {
        {"unchanged", loaded, true},
        {"changed, same size", std::string(loaded.size(), 'x'), false},
        {"changed, longer", loaded + "x", false},
    };
    RecoveryStore store(Dir());
    for (const Case& c : cases) {
        test::Spit(page, c.onDisk);
        // Header and base describe the loaded bytes in all three cases; only what Spit put on the
        // disk differs.
        const std::unique_ptr<Journal> journal =
            store.Begin(FileHeader(page, loaded), FileBase(page, loaded));
        Typist typist{*journal, loaded};
        typist.Replace(3, 2, "<i>");
        // The length is given because a view made from a plain literal would end before the NUL.
        typist.Replace(0, 0, std::string("\0", 1));
        ASSERT_TRUE(journal->Flush(kLongWait)) << c.what;
        EXPECT_EQ(journal->NeedsSnapshot(), !c.copied) << c.what;
        JournalScan scan;
        // Where the file was not copied, the journal has edits but no text to apply them to, so
        // the replay gives nothing. The scan is filled in all the same: the edit count below is 2
        // in each case.
        EXPECT_EQ(Replayed(journal->FilePath(), std::nullopt, &scan),
                  c.copied ? std::optional(typist.text) : std::nullopt)
            << c.what;
        EXPECT_EQ(scan.selfContained, c.copied) << c.what;
        EXPECT_EQ(scan.counts.edits, 2u) << c.what;
        // With the loaded bytes as the base, the edits still replay.
        EXPECT_EQ(Replayed(journal->FilePath(), loaded), typist.text) << c.what;

        // The current text becomes the new starting point, so the journal no longer depends on the
        // file. The edit after it shows that later edits replay on the snapshot and not on the
        // loaded bytes.
        journal->Snapshot(typist.text);
        typist.Replace(1, 0, "after");
        ASSERT_TRUE(journal->Flush(kLongWait)) << c.what;
        EXPECT_FALSE(journal->NeedsSnapshot()) << c.what;
        EXPECT_EQ(Replayed(journal->FilePath()), typist.text) << c.what;
        journal->Discard();
    }
}

TEST_F(RecoveryStoreTest, TextBaseStartsWithItsSnapshot) {
    RecoveryStore store(Dir());
    JournalBase base;
    base.kind = JournalBase::Kind::Text;
    // No file holds this text, so the journal has to carry it. The replay below passes no base and
    // still yields the whole text.
    base.text = AwkwardBytes();
    const std::unique_ptr<Journal> journal = store.Begin(JournalHeader{}, base);
    Typist typist{*journal, base.text};
    typist.Replace(base.text.size(), 0, "!");
    ASSERT_TRUE(journal->Flush(kLongWait));
    JournalScan scan;
    EXPECT_EQ(Replayed(journal->FilePath(), std::nullopt, &scan), typist.text);
    EXPECT_TRUE(scan.selfContained);
}

// Compaction: the log is replaced by one snapshot and the edits after it, the file shrinks, and
// no temporary file is left behind.
TEST_F(RecoveryStoreTest, SnapshotCompactsTheJournal) {
    RecoveryStore store(Dir());
    const std::unique_ptr<Journal> journal = store.Begin(JournalHeader{}, JournalBase{});
    Typist typist{*journal, ""};
    // Many small edits near the middle leave a text of less than 800 bytes, while the log keeps a
    // record for each of the 400. That gap gives compaction something to win.
    for (int i = 0; i < 400; ++i) typist.Replace(typist.text.size() / 2, i % 3 == 0 ? 1 : 0, "ab");
    EXPECT_GT(journal->LoggedSinceSnapshot(), typist.text.size());
    ASSERT_TRUE(journal->Flush(kLongWait));
    const std::uintmax_t logged = fs::file_size(journal->FilePath());

    journal->Snapshot(typist.text);
    // The count restarts as soon as Snapshot is called, before the Flush below waits for the
    // smaller file.
    EXPECT_EQ(journal->LoggedSinceSnapshot(), 0u);
    ASSERT_TRUE(journal->Flush(kLongWait));
    const std::uintmax_t compacted = fs::file_size(journal->FilePath());
    EXPECT_LT(compacted, logged / 3);
    typist.Replace(0, 5, "\r\n");
    typist.Replace(7, 0, "xyz");
    ASSERT_TRUE(journal->Flush(kLongWait));
    // The growth of the file equals the count exactly, so LoggedSinceSnapshot counts whole records
    // as they lie on the disk and not just the inserted text.
    EXPECT_EQ(fs::file_size(journal->FilePath()) - compacted, journal->LoggedSinceSnapshot());

    JournalScan scan;
    EXPECT_EQ(Replayed(journal->FilePath(), std::nullopt, &scan), typist.text);
    // The 400 edits before the snapshot and the 2 after it. Their records are gone from the file,
    // so the number has to travel with the snapshot.
    EXPECT_EQ(scan.counts.edits, 402u);  // carried over the compaction
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Dir()))
        names.push_back(entry.path().string());
    EXPECT_EQ(names, std::vector<std::string>{journal->FilePath()});
    const std::vector<RecoveryStore::Entry> entries = store.List();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].live) << "the new file is locked as the old one was";
}

TEST_F(RecoveryStoreTest, DiscardRemovesTheFileAndEndingKeepsIt) {
    RecoveryStore store(Dir());
    std::unique_ptr<Journal> discarded = store.Begin(JournalHeader{}, JournalBase{});
    std::unique_ptr<Journal> kept = store.Begin(JournalHeader{}, JournalBase{});
    discarded->Edit(0, 0, "gone");
    kept->Edit(0, 0, "kept");
    ASSERT_TRUE(discarded->Flush(kLongWait));
    ASSERT_TRUE(kept->Flush(kLongWait));
    // Copied now, as the journal that could tell its path is destroyed below.
    const std::string keptFile = kept->FilePath();

    discarded->Discard();
    // Checked with no Flush between: the file has to be gone by the time Discard returns.
    EXPECT_FALSE(fs::exists(discarded->FilePath()));
    // Calls on a discarded journal are harmless: they bring no file back, a second Discard does
    // nothing more, and Flush reports success because nothing is waiting.
    discarded->Edit(0, 0, "later");
    discarded->Snapshot("later");
    discarded->Discard();
    EXPECT_TRUE(discarded->Flush(kLongWait));
    discarded.reset();

    kept.reset();
    // The file stays; its lock ends with the journal, once the thread has closed it.
    ASSERT_TRUE(Eventually([&] {
        const std::vector<RecoveryStore::Entry> entries = store.List();
        return entries.size() == 1 && !entries[0].live;
    }));
    const std::vector<RecoveryStore::Entry> entries = store.List(true);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].file, keptFile);
    // The header still carries this process's id, yet the journal no longer counts as its own once
    // the Journal object is gone.
    EXPECT_FALSE(entries[0].own);
    EXPECT_EQ(Replayed(keptFile), "kept");
    EXPECT_TRUE(store.RemoveJournal(keptFile));
    EXPECT_TRUE(store.List().empty());
    // The file is already gone, and removing a missing file reports false.
    EXPECT_FALSE(store.RemoveJournal(keptFile));
}

// What is pending when the store ends is written before its thread stops.
TEST_F(RecoveryStoreTest, EndOfTheStoreWritesWhatIsPending) {
    std::string file;
    // Declared outside the block so that the journal outlives its store. Destroying it at the end
    // of the test, when store and thread are gone, has to work too.
    std::unique_ptr<Journal> journal;
    {
        RecoveryStore store(Dir());
        journal = store.Begin(JournalHeader{}, JournalBase{});
        // No Flush follows on purpose: the edit reaches the disk only if the store's destructor
        // sees to it.
        journal->Edit(0, 0, "typed just before the end");
        file = journal->FilePath();
    }
    EXPECT_EQ(Replayed(file), "typed just before the end");
    journal.reset();
}

// A journal of another process is live while that process runs (and cannot be removed), and its
// lock ends when it is killed: then the journal can be read and removed.
TEST_F(RecoveryStoreTest, LockOfAnotherProcessEndsWithIt) {
    // Carries one byte from child to parent, sent once the child's journal is on the disk and so
    // exists to be listed.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // Forked before this process makes its own store: a child inherits only the thread that called
    // fork, so a store made earlier would have no writing thread there.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        RecoveryStore store(Dir());
        const std::unique_ptr<Journal> journal = store.Begin(JournalHeader{}, JournalBase{});
        journal->Edit(0, 0, "typed by the other process");
        const char ready = journal->Flush(kLongWait) ? 'y' : 'n';
        // _exit leaves without running the exit handlers and buffered output the child inherited
        // from the test program.
        if (::write(pipeFds[1], &ready, 1) != 1) ::_exit(1);
        // Keeps the journal open and its lock held until the kill. No destructor runs in the
        // child, so what is recovered later is what its Flush had written.
        for (;;) ::pause();
    }
    ::close(pipeFds[1]);
    char ready = 0;
    // The parent has closed its own writing end, so a child that dies early gives an end of file
    // here and told becomes false, instead of the read waiting for good.
    const bool told = ::read(pipeFds[0], &ready, 1) == 1;
    ::close(pipeFds[0]);

    RecoveryStore store(Dir());
    const std::vector<RecoveryStore::Entry> running = store.List(true);
    // The results are only collected here and checked after the kill. An ASSERT that failed at
    // this point would return and leave the child paused.
    const bool removedWhileRunning = running.size() == 1 && store.RemoveJournal(running[0].file);
    ::kill(child, SIGKILL);
    // The wait matters as well as the kill: the signal is only sent by kill, while after waitpid
    // the child has ended and its lock is released, so the next listing cannot race with it.
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(told && ready == 'y');
    ASSERT_EQ(running.size(), 1u);
    EXPECT_TRUE(running[0].live);
    EXPECT_FALSE(running[0].own);
    EXPECT_EQ(running[0].scan.header.pid, child);
    EXPECT_FALSE(removedWhileRunning);

    const std::vector<RecoveryStore::Entry> ended = store.List();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].live);
    EXPECT_EQ(Replayed(ended[0].file), "typed by the other process");
    EXPECT_TRUE(store.RemoveJournal(ended[0].file));
}

// Listing skips what is not a journal, removes temporary files no process holds (left by one that
// ended while it wrote) and keeps those still held; a file too large is listed unread.
TEST_F(RecoveryStoreTest, ListingTellsJournalsFromTheRest) {
    fs::create_directories(Dir());
    const fs::path dir = Dir();
    test::Spit(dir / "notes.txt", "not a journal");
    test::Spit(dir / "0123456789abcdef.tmp", "left by a dead writer");
    test::Spit(dir / "fedcba9876543210.tmp", "being written");
    // Ends far too early for a header. The suffix still gets it listed, so a damaged journal shows
    // up as an entry and does not vanish silently.
    test::Spit(dir / "short.journal", "ORVJ");
    // A lock made by flock belongs to the open file, not to the process. This descriptor therefore
    // blocks the store although both live in the same process, and opening for reading is enough.
    const int held = ::open((dir / "fedcba9876543210.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    {
        const int fd = ::open((dir / "huge.journal").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        // One byte over the limit, the smallest size that has to be refused.
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kMaxJournalSize + 1)), 0);  // sparse: no room taken
        ::close(fd);
    }
    RecoveryStore store(Dir());
    // The second round lists a directory the first has already cleared of the unheld temporary
    // file; both ways of listing have to give the same entries.
    for (const bool headersOnly : {false, true}) {
        const std::vector<RecoveryStore::Entry> entries = store.List(headersOnly);
        ASSERT_EQ(entries.size(), 2u);
        // The fixed indexes rely on List giving a settled order, which reading a directory does
        // not promise by itself.
        EXPECT_EQ(entries[0].file, (dir / "huge.journal").string());
        EXPECT_TRUE(entries[0].tooLarge);
        EXPECT_FALSE(entries[0].scan.valid);
        EXPECT_EQ(entries[1].file, (dir / "short.journal").string());
        EXPECT_FALSE(entries[1].scan.valid);
        EXPECT_TRUE(entries[1].scan.damaged);
        EXPECT_FALSE(entries[1].live);
    }
    EXPECT_FALSE(RecoveryStore::ReadJournalFile((dir / "huge.journal").string()));
    EXPECT_FALSE(fs::exists(dir / "0123456789abcdef.tmp"));
    EXPECT_TRUE(fs::exists(dir / "fedcba9876543210.tmp"));
    EXPECT_TRUE(fs::exists(dir / "notes.txt"));
    ::close(held);
}

TEST_F(RecoveryStoreTest, HeadersOnlyReadsTheHeader) {
    RecoveryStore store(Dir());
    const fs::path page = m_scratch.Path() / "page.htm";
    test::Spit(page, "<p></p>");
    // Encoding and line endings are set away from what FileHeader leaves, so that the checks below
    // can tell stored values from defaults.
    JournalHeader header = FileHeader(page, "<p></p>");
    header.encoding = TextEncoding::Latin1;
    header.lineEndings = 1;
    const std::unique_ptr<Journal> journal = store.Begin(header, FileBase(page, "<p></p>"));
    journal->Edit(3, 0, "text");
    ASSERT_TRUE(journal->Flush(kLongWait));
    const std::vector<RecoveryStore::Entry> entries = store.List(true);
    ASSERT_EQ(entries.size(), 1u);
    const JournalScan& scan = entries[0].scan;
    EXPECT_TRUE(scan.valid);
    EXPECT_FALSE(scan.damaged);
    EXPECT_EQ(scan.header.path, page.string());
    EXPECT_EQ(scan.header.title, "page.htm");
    EXPECT_EQ(scan.header.encoding, TextEncoding::Latin1);
    EXPECT_EQ(scan.header.lineEndings, 1);
    EXPECT_EQ(scan.header.baseSize, 7u);
    // One edit was written, but a listing of headers stops before it. Counts and text size of 0
    // here mean not read, not an empty journal.
    EXPECT_EQ(scan.counts.edits, 0u);
    EXPECT_EQ(scan.textSize, 0u);
    // Two records follow the header: the copied file with its 7 bytes of "<p></p>" takes 13 + 7 +
    // 24 = 44, and the edit with the 4 bytes of "text" takes 13 + 16 + 4 = 33. The header thus
    // ends 77 bytes before the end of the file. A change of the record layout has to change these
    // numbers.
    EXPECT_EQ(scan.validBytes, entries[0].size - (13 + 7 + 24) - (13 + 16 + 4));  // the header's end
}

TEST_F(RecoveryStoreTest, ExistingDirectoryOpenToOthersIsMadePrivate) {
    fs::create_directories(Dir());
    // Set outright, because the mode create_directories gives depends on the umask of whoever runs
    // the test.
    ASSERT_EQ(::chmod(Dir().c_str(), 0755), 0);
    RecoveryStore store(Dir());
    const std::unique_ptr<Journal> journal = store.Begin(JournalHeader{}, JournalBase{});
    ASSERT_TRUE(journal->Flush(kLongWait));
    EXPECT_EQ(ModeOf(Dir()), 0700u);
}

struct HealthLog {
    // Guards calls, as the handler may run on the store's thread while the test reads the list.
    std::mutex mutex;
    std::vector<std::pair<bool, FileError>> calls;
    void operator()(bool working, FileError why) {
        std::lock_guard lock(mutex);
        calls.emplace_back(working, why);
    }
    // Returns a copy made under the lock, so the comparison can go on after the lock is released.
    std::vector<std::pair<bool, FileError>> Calls() {
        std::lock_guard lock(mutex);
        return calls;
    }
};

// A disk that is full or cannot be written: editing goes on, the handler is told once, and a
// snapshot once there is room again brings the journal back whole.
TEST_F(RecoveryStoreTest, FullOrUnwritableDiskStopsWritingUntilItCanResume) {
    (void)test::PrivateMounts();  // before any thread of this test starts
    enum class Fault { Full, ReadOnly };
    for (const Fault fault : {Fault::Full, Fault::ReadOnly}) {
        const fs::path place = m_scratch.Path() / (fault == Fault::Full ? "small" : "readonly");
        fs::create_directory(place);
        // Declared before the store and the journal, so it is undone after both have closed their
        // files below it.
        std::optional<test::Mount> mount;
        // The 64 KiB are quickly filled, yet hold the recovering snapshot once the filler is gone:
        // 6 + 16384 + 12 = 16402 bytes of text.
        if (fault == Fault::Full) mount.emplace(test::Mount::Small(place.string(), 64 * 1024));
        // Skipping returns from the whole test, so the read-only round is not run either.
        if (mount && !mount->Works()) GTEST_SKIP() << "no right here to mount a file system of its own";
        const std::string dir = (place / "recovery").string();
        HealthLog health;
        RecoveryStore store(dir);
        // A HealthLog cannot be copied because of its mutex, so the handler refers to it. It is
        // declared before the store and outlives it.
        store.SetHealthHandler([&](bool working, FileError why) { health(working, why); });
        const std::unique_ptr<Journal> journal = store.Begin(JournalHeader{}, JournalBase{});
        Typist typist{*journal, ""};
        typist.Replace(0, 0, "before");
        ASSERT_TRUE(journal->Flush(kLongWait));

        FileError expected = FileError::DiskFull;
        if (fault == Fault::Full) {
            ASSERT_TRUE(test::FillUp((place / "filler").string(), 1 << 20));
        } else {
            mount.emplace(test::Mount::ReadOnly(place.string()));
            if (!mount->Works()) GTEST_SKIP() << "no right here to mount read-only";
            // The file open before is still written to: the directory's fault shows at the
            // snapshot, which needs a new file.
            journal->Snapshot(typist.text);
            expected = FileError::WriteDenied;
        }
        typist.Replace(6, 0, std::string(16 * 1024, 'w'));  // more than the last page holds
        EXPECT_FALSE(journal->Flush(kLongWait));
        // An edit made while writing has stopped fails again, but the handler must not be told
        // again: the list below holds a single call.
        typist.Replace(0, 0, "still typing");
        EXPECT_FALSE(journal->Flush(kLongWait));
        EXPECT_FALSE(store.Working());
        EXPECT_TRUE(journal->NeedsSnapshot());
        EXPECT_FALSE(store.MayWrite(100));
        EXPECT_EQ(health.Calls(), (std::vector<std::pair<bool, FileError>>{{false, expected}}));
        // What was written before stays readable.
        EXPECT_EQ(Replayed(journal->FilePath()), "before");

        if (fault == Fault::Full) {
            fs::remove(place / "filler");
        } else {
            mount.reset();
        }
        EXPECT_TRUE(store.MayWrite(100));
        // The edits made during the fault never reached the file, so edits alone could not
        // continue it. The full text supplies them, and the handler then hears of the recovery
        // once.
        journal->Snapshot(typist.text);
        typist.Replace(0, 5, "");
        ASSERT_TRUE(journal->Flush(kLongWait));
        EXPECT_TRUE(store.Working());
        EXPECT_FALSE(journal->NeedsSnapshot());
        EXPECT_EQ(health.Calls(),
                  (std::vector<std::pair<bool, FileError>>{{false, expected}, {true, FileError::None}}));
        EXPECT_EQ(Replayed(journal->FilePath()), typist.text);
        journal->Discard();
    }
}

// A directory that cannot be made: the journal's first file fails, and nothing throws.
TEST_F(RecoveryStoreTest, UnmakeableDirectoryLeavesTheJournalBroken) {
    // A plain file where a parent directory belongs stops the directory from being made even for a
    // user whom permissions would not stop.
    const fs::path blocker = m_scratch.Path() / "state";
    test::Spit(blocker, "a file where the directory would go");
    HealthLog health;
    RecoveryStore store(Dir());
    store.SetHealthHandler([&](bool working, FileError why) { health(working, why); });
    EXPECT_FALSE(store.MayWrite(1));
    // Begin still hands out a usable object, so callers need no check for null here; the failure
    // shows in Flush, NeedsSnapshot and the handler.
    const std::unique_ptr<Journal> journal = store.Begin(JournalHeader{}, JournalBase{});
    journal->Edit(0, 0, "typed");
    EXPECT_FALSE(journal->Flush(kLongWait));
    EXPECT_TRUE(journal->NeedsSnapshot());
    EXPECT_FALSE(store.Working());
    EXPECT_EQ(health.Calls(), (std::vector<std::pair<bool, FileError>>{{false, FileError::NotFound}}));
    EXPECT_TRUE(store.List().empty());
}

}  // namespace
