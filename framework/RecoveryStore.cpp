// The recovery directory and its writer thread: journal files made, appended to, made durable,
// compacted and listed, each locked by the process that writes it.
#include "framework/RecoveryStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <random>
#include <set>
#include <thread>

#include "framework/ContentHash.h"

namespace orvane::recovery {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Edits wait this long for company before they are written, and written bytes this long before
// they are made durable: within two seconds of an edit it is on the disk.
constexpr auto kWriteDelay = 250ms;
constexpr auto kSyncDelay = 750ms;
// How long the store's end waits for the thread to write what is pending.
constexpr auto kStopWait = 3s;
// Pieces of a base file copied into a journal, and of a snapshot written out.
constexpr std::size_t kCopyPiece = std::size_t{1} << 20;
constexpr std::string_view kTemporarySuffix = ".tmp";
// The header record is read at most this far when only headers are listed.
constexpr std::uint64_t kMaxHeaderRead = 64 * 1024 + 64;

FileError ErrorOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return FileError::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return FileError::WriteDenied;
        case ENOENT:
        case ENOTDIR:
            return FileError::NotFound;
        case EFBIG:
            return FileError::TooLarge;
        default:
            return FileError::Other;
    }
}

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

std::string RandomHex(int digits) {
    std::uint64_t value = 0;
    if (::getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value)) {
        std::random_device device;
        value = (std::uint64_t{device()} << 32) ^ device();
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = 0; i < digits; ++i) text[static_cast<std::size_t>(i)] = kHex[(value >> (4 * i)) & 0xf];
    return text;
}

// Writes all of bytes at offset; the error number, or 0.
int WriteAt(int fd, std::string_view bytes, std::uint64_t offset) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += static_cast<std::uint64_t>(n);
    }
    return 0;
}

// Reads up to size bytes at offset into out (appended); false on a failure.
bool ReadAt(int fd, std::string& out, std::uint64_t size, std::uint64_t offset) {
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(size));
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, out.data() + at + got, static_cast<std::size_t>(size) - got,
                                  static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(at + got);
    return got == size;
}

// The directory and its missing parents, each made 0700; an existing one of ours that others may
// enter is narrowed to 0700. The error number, or 0.
int MakeDirectory(const std::string& directory) {
    struct stat st {};
    if (::stat(directory.c_str(), &st) != 0) {
        for (std::size_t slash = directory.find('/', 1);; slash = directory.find('/', slash + 1)) {
            const std::string part = directory.substr(0, slash);
            if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
            if (slash == std::string::npos) break;
        }
        if (::stat(directory.c_str(), &st) != 0) return errno;
    }
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    if (st.st_uid == ::geteuid() && (st.st_mode & 077) != 0 && ::chmod(directory.c_str(), 0700) != 0)
        return errno;
    return 0;
}

void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

// Whether another open file description holds a lock on the file.
bool LockedElsewhere(int fd) {
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        (void)::flock(fd, LOCK_UN);
        return false;
    }
    return errno == EWOULDBLOCK;
}

}  // namespace

std::string DefaultRecoveryDirectory() {
    if (const char* state = std::getenv("ORVANE_STATE_DIR"); state && *state)
        return std::string(state) + "/recovery";
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg)
        return std::string(xdg) + "/orvane/recovery";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/state/orvane/recovery";
}

// What a new file of a journal starts with after its header: the base, or a snapshot.
struct NewContent {
    JournalBase base;
    ChangeCounts counts;
};

// One journal as the writer thread and the journal's owner share it. Fields marked "mu" are
// guarded by the writer's mutex; "io" by this state's own, held by whoever touches the file.
struct Journal::State {
    std::shared_ptr<RecoveryStore::Writer> writer;
    std::string file;
    JournalHeader header;

    // mu
    std::string pending;  // edit records not yet written
    Clock::time_point pendingSince;
    std::optional<NewContent> rewrite;  // a new file to write: the first one, or a compaction
    bool rewriting = false;             // a rewrite the thread took and has not finished
    bool broken = false;                // writing failed: nothing more is appended until a rewrite
    bool closing = false;               // the Journal ended
    bool flushWanted = false;
    bool unsynced = false;  // bytes written and not yet made durable
    Clock::time_point unsyncedSince;
    std::uint64_t given = 0, written = 0, durable = 0;  // counts of requests: given, on disk, durable

    // the owner's thread only
    ChangeCounts counts;
    std::uint64_t logged = 0;

    std::atomic<bool> discarded{false};
    std::atomic<bool> needsSnapshot{false};

    // io
    std::mutex io;
    int fd = -1;
    std::uint64_t fileSize = 0;  // bytes of whole records in the file

    // Edits are kept while a new file is on its way, even on a broken journal: they follow it.
    bool Accepting() const { return !discarded && (!broken || rewrite || rewriting); }
};

struct RecoveryStore::Writer {
    std::string directory;
    std::mutex mu;
    std::condition_variable wake;      // the thread waits on it for work
    std::condition_variable progress;  // Flush and the store's end wait on it
    std::vector<std::shared_ptr<Journal::State>> states;
    std::set<std::string> own;  // the files of this store's journals
    bool stop = false, finished = false;
    std::atomic<bool> working{true};
    std::function<void(bool, FileError)> health;
    std::thread thread;

    void Run();

private:
    using Lock = std::unique_lock<std::mutex>;
    Clock::time_point DueAt(const Journal::State& s, Clock::time_point now) const;
    void Serve(const std::shared_ptr<Journal::State>& s, Lock& lock);
    void Remove(const std::shared_ptr<Journal::State>& s);
    void Report(Lock& lock, bool works, FileError why);
    void Break(Lock& lock, Journal::State& s, int error);
    int Rewrite(Journal::State& s, const NewContent& content, std::string_view edits, bool& baseCopied);
    int WriteContent(int fd, std::uint64_t& size, const NewContent& content, bool& baseCopied,
                     const Journal::State& s);
};

Clock::time_point RecoveryStore::Writer::DueAt(const Journal::State& s, Clock::time_point now) const {
    constexpr auto never = Clock::time_point::max();
    if (s.discarded || s.rewrite) return now;
    const bool urgent = stop || s.closing || s.flushWanted;
    Clock::time_point due = never;
    // A broken journal has nothing pending or unsynced: those went when it broke.
    if (!s.pending.empty() && !s.broken) due = urgent ? now : std::min(due, s.pendingSince + kWriteDelay);
    if (s.unsynced && !s.broken) due = urgent ? now : std::min(due, s.unsyncedSince + kSyncDelay);
    if (due == never && (s.closing || s.flushWanted)) return now;
    return due;
}

void RecoveryStore::Writer::Run() {
    Lock lock(mu);
    for (;;) {
        const Clock::time_point now = Clock::now();
        Clock::time_point next = Clock::time_point::max();
        std::shared_ptr<Journal::State> due;
        for (const std::shared_ptr<Journal::State>& s : states) {
            const Clock::time_point at = DueAt(*s, now);
            if (at <= now) {
                due = s;
                break;
            }
            next = std::min(next, at);
        }
        if (due) {
            Serve(due, lock);
            progress.notify_all();
            continue;
        }
        if (stop) break;
        if (next == Clock::time_point::max()) {
            wake.wait(lock);
        } else {
            wake.wait_until(lock, next);
        }
    }
    // The journals still open keep their files (and locks) until they end.
    states.clear();
    finished = true;
    progress.notify_all();
}

void RecoveryStore::Writer::Remove(const std::shared_ptr<Journal::State>& s) {
    states.erase(std::remove(states.begin(), states.end(), s), states.end());
}

void RecoveryStore::Writer::Report(Lock& lock, bool works, FileError why) {
    if (working == works) return;
    working = works;
    const std::function<void(bool, FileError)> handler = health;
    if (!handler) return;
    lock.unlock();
    handler(works, why);
    lock.lock();
}

void RecoveryStore::Writer::Break(Lock& lock, Journal::State& s, int error) {
    s.broken = true;
    s.pending.clear();
    s.unsynced = false;
    s.needsSnapshot = true;
    Report(lock, false, ErrorOf(error));
}

// Serves one journal one step: a new file, pending bytes, a sync, or its end. Called and returns
// with the lock held; the disk is touched without it.
void RecoveryStore::Writer::Serve(const std::shared_ptr<Journal::State>& s, Lock& lock) {
    if (s->discarded) {
        Remove(s);
        return;
    }
    if (s->rewrite) {
        const NewContent content = std::move(*s->rewrite);
        s->rewrite.reset();
        const std::string edits = std::move(s->pending);
        s->pending.clear();
        const std::uint64_t upTo = s->given;
        s->rewriting = true;
        lock.unlock();
        bool baseCopied = true;
        const int error = Rewrite(*s, content, edits, baseCopied);
        lock.lock();
        s->rewriting = false;
        if (s->discarded) return;
        if (error == 0) {
            s->broken = false;
            s->unsynced = false;
            s->written = std::max(s->written, upTo);
            s->durable = std::max(s->durable, upTo);
            s->needsSnapshot = !baseCopied;
            Report(lock, true, FileError::None);
        } else {
            Break(lock, *s, error);
        }
        return;
    }
    if (!s->pending.empty() && !s->broken) {
        const std::string bytes = std::move(s->pending);
        s->pending.clear();
        const std::uint64_t upTo = s->given;
        lock.unlock();
        int error = 0;
        {
            std::lock_guard io(s->io);
            if (s->fd >= 0 && !s->discarded) {
                error = WriteAt(s->fd, bytes, s->fileSize);
                if (error == 0) {
                    s->fileSize += bytes.size();
                } else {
                    // A record cut short would only be read as damage: take it off again if we can.
                    (void)::ftruncate(s->fd, static_cast<off_t>(s->fileSize));
                }
            }
        }
        lock.lock();
        if (s->discarded) return;
        if (error == 0) {
            s->written = std::max(s->written, upTo);
            if (!s->unsynced) s->unsyncedSince = Clock::now();
            s->unsynced = true;
            Report(lock, true, FileError::None);
        } else {
            Break(lock, *s, error);
        }
        return;
    }
    if (s->unsynced && !s->broken) {
        const std::uint64_t upTo = s->written;
        s->unsynced = false;
        lock.unlock();
        int error = 0;
        {
            std::lock_guard io(s->io);
            if (s->fd >= 0 && ::fdatasync(s->fd) != 0) error = errno;
        }
        lock.lock();
        if (s->discarded) return;
        if (error == 0) {
            s->durable = std::max(s->durable, upTo);
        } else {
            Break(lock, *s, error);
        }
        return;
    }
    s->flushWanted = false;
    if (s->closing) {
        lock.unlock();
        {
            std::lock_guard io(s->io);
            if (s->fd >= 0) ::close(s->fd);
            s->fd = -1;
        }
        lock.lock();
        own.erase(s->file);
        Remove(s);
    }
}

// The base or the snapshot after the header, in pieces: a base file is copied and checked on the
// way, and when it is not what the journal names, the copy is taken off again (baseCopied false).
int RecoveryStore::Writer::WriteContent(int fd, std::uint64_t& size, const NewContent& content,
                                        bool& baseCopied, const Journal::State& s) {
    const JournalBase& base = content.base;
    if (base.kind == JournalBase::Kind::Empty) return 0;
    SnapshotRecordWriter record;
    if (base.kind == JournalBase::Kind::Text) {
        const std::string head = record.Begin(base.text.size(), content.counts);
        int error = WriteAt(fd, head, size);
        std::uint64_t at = size + head.size();
        for (std::size_t piece = 0; error == 0 && piece < base.text.size(); piece += kCopyPiece) {
            if (s.discarded) return ECANCELED;
            const std::string_view bytes = std::string_view(base.text).substr(piece, kCopyPiece);
            record.Feed(bytes);
            error = WriteAt(fd, bytes, at);
            at += bytes.size();
        }
        if (error == 0) error = WriteAt(fd, record.End(), at);
        if (error == 0) size = at + 4;
        return error;
    }
    const std::uint64_t start = size;
    const int in = ::open(base.path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    bool matches = in >= 0 && ::fstat(in, &st) == 0 && S_ISREG(st.st_mode) &&
                   static_cast<std::uint64_t>(st.st_size) == base.size;
    int error = 0;
    if (matches) {
        std::uint64_t at = size;
        const std::string head = record.Begin(base.size, content.counts);
        error = WriteAt(fd, head, at);
        at += head.size();
        ContentHash hash;
        std::string piece;
        for (std::uint64_t copied = 0; error == 0 && matches && copied < base.size;) {
            if (s.discarded) {
                error = ECANCELED;
                break;
            }
            piece.clear();
            const std::uint64_t n = std::min<std::uint64_t>(kCopyPiece, base.size - copied);
            if (!ReadAt(in, piece, n, copied)) {
                matches = false;
                break;
            }
            hash.Feed(piece);
            record.Feed(piece);
            error = WriteAt(fd, piece, at);
            at += n;
            copied += n;
        }
        matches = matches && hash.Value() == base.hash;
        if (error == 0 && matches) error = WriteAt(fd, record.End(), at);
        if (error == 0 && matches) size = at + 4;
    }
    if (in >= 0) ::close(in);
    if (error != 0) return error;
    if (!matches) {
        baseCopied = false;
        if (::ftruncate(fd, static_cast<off_t>(start)) != 0) return errno;
    }
    return 0;
}

// A new file for the journal: made under a temporary name and locked, filled with the magic, the
// header, the content and the edits given after it, made durable, then renamed over the journal's
// file. The error number, or 0; the journal's file is untouched on a failure.
int RecoveryStore::Writer::Rewrite(Journal::State& s, const NewContent& content, std::string_view edits,
                                   bool& baseCopied) {
    std::lock_guard io(s.io);
    if (s.discarded) return ECANCELED;
    if (const int error = MakeDirectory(directory); error != 0) return error;
    std::string temporary;
    int fd = -1;
    // A listing in another process may take a temporary file it finds unlocked for a stale one and
    // remove it before it is locked here: then another name is tried.
    for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
        temporary = directory + "/" + RandomHex(16) + std::string(kTemporarySuffix);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return errno;
        }
        struct stat held {
        }, named{};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &held) != 0 ||
            ::stat(temporary.c_str(), &named) != 0 || held.st_ino != named.st_ino ||
            held.st_dev != named.st_dev) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) return EAGAIN;
    std::string start;
    AppendMagic(start);
    AppendHeader(start, s.header);
    std::uint64_t size = 0;
    int error = WriteAt(fd, start, 0);
    if (error == 0) size = start.size();
    if (error == 0) error = WriteContent(fd, size, content, baseCopied, s);
    if (error == 0) error = WriteAt(fd, edits, size);
    if (error == 0) size += edits.size();
    if (error == 0 && ::fdatasync(fd) != 0) error = errno;
    if (error == 0 && s.discarded) error = ECANCELED;
    if (error == 0 && ::rename(temporary.c_str(), s.file.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        ::close(fd);
        return error;
    }
    SyncDirectory(directory);
    if (s.fd >= 0) ::close(s.fd);
    s.fd = fd;
    s.fileSize = size;
    return 0;
}

Journal::Journal(RecoveryStore& store, std::string file, std::shared_ptr<State> state)
    : m_store(store), m_file(std::move(file)), m_state(std::move(state)) {}

Journal::~Journal() {
    RecoveryStore::Writer& writer = *m_state->writer;
    std::unique_lock lock(writer.mu);
    if (m_state->discarded) return;
    m_state->closing = true;
    if (!writer.finished) {
        writer.wake.notify_one();
        return;
    }
    // The thread is gone: end the lock here.
    lock.unlock();
    std::lock_guard io(m_state->io);
    if (m_state->fd >= 0) ::close(m_state->fd);
    m_state->fd = -1;
}

void Journal::Edit(std::uint64_t start, std::uint64_t removed, std::string_view inserted) {
    State& s = *m_state;
    s.counts.edits++;
    s.counts.inserted += inserted.size();
    s.counts.removed += removed;
    // A large insertion is encoded before the lock is taken, so that the thread never waits for it.
    std::string large;
    if (inserted.size() > 4096) AppendEdit(large, start, removed, inserted);
    RecoveryStore::Writer& writer = *s.writer;
    std::lock_guard lock(writer.mu);
    if (!s.Accepting() || writer.finished) return;
    const bool wasIdle = s.pending.empty();
    const std::size_t before = s.pending.size();
    if (large.empty()) {
        AppendEdit(s.pending, start, removed, inserted);
    } else if (s.pending.empty()) {
        s.pending = std::move(large);
    } else {
        s.pending += large;
    }
    s.logged += s.pending.size() - before;
    ++s.given;
    if (wasIdle) {
        s.pendingSince = Clock::now();
        writer.wake.notify_one();
    }
}

void Journal::EditInSnapshot(std::uint64_t removed, std::uint64_t inserted, std::string text) {
    State& s = *m_state;
    s.counts.edits++;
    s.counts.inserted += inserted;
    s.counts.removed += removed;
    Snapshot(std::move(text));
}

void Journal::Snapshot(std::string text) {
    State& s = *m_state;
    RecoveryStore::Writer& writer = *s.writer;
    std::lock_guard lock(writer.mu);
    if (s.discarded) return;
    JournalBase base;
    base.kind = JournalBase::Kind::Text;
    base.text = std::move(text);
    s.pending.clear();  // the snapshot holds what they did
    s.rewrite = NewContent{std::move(base), s.counts};
    s.logged = 0;
    ++s.given;
    writer.wake.notify_one();
}

bool Journal::Flush(std::chrono::milliseconds wait) {
    State& s = *m_state;
    RecoveryStore::Writer& writer = *s.writer;
    std::unique_lock lock(writer.mu);
    if (s.discarded) return true;
    const std::uint64_t target = s.given;
    s.flushWanted = true;
    writer.wake.notify_one();
    writer.progress.wait_for(lock, wait, [&] {
        return s.durable >= target || writer.finished || (s.broken && !s.rewrite && !s.rewriting);
    });
    return s.durable >= target && !s.broken;
}

void Journal::Discard() {
    State& s = *m_state;
    RecoveryStore::Writer& writer = *s.writer;
    {
        std::lock_guard lock(writer.mu);
        if (s.discarded) return;
        s.discarded = true;
        s.pending.clear();
        s.rewrite.reset();
        writer.wake.notify_one();
    }
    {
        // Waits for a write in progress (a rewrite gives up at its next piece).
        std::lock_guard io(s.io);
        if (s.fd >= 0) ::close(s.fd);
        s.fd = -1;
        ::unlink(s.file.c_str());
    }
    std::lock_guard lock(writer.mu);
    writer.own.erase(s.file);
}

std::uint64_t Journal::LoggedSinceSnapshot() const {
    return m_state->logged;
}

bool Journal::NeedsSnapshot() const {
    return m_state->needsSnapshot;
}

RecoveryStore::RecoveryStore(std::string directory)
    : m_directory(std::move(directory)), m_writer(std::make_shared<Writer>()) {
    m_writer->directory = m_directory;
}

RecoveryStore::~RecoveryStore() {
    std::unique_lock lock(m_writer->mu);
    // No journal was ever begun: there is no thread to stop.
    if (!m_writer->thread.joinable()) return;
    m_writer->stop = true;
    m_writer->health = nullptr;
    m_writer->wake.notify_one();
    const bool ended = m_writer->progress.wait_for(lock, kStopWait, [&] { return m_writer->finished; });
    lock.unlock();
    // A disk that does not answer must not hold the program's end: the thread keeps what it needs.
    if (ended) {
        m_writer->thread.join();
    } else {
        m_writer->thread.detach();
    }
}

void RecoveryStore::SetHealthHandler(std::function<void(bool working, FileError why)> handler) {
    std::lock_guard lock(m_writer->mu);
    m_writer->health = std::move(handler);
}

bool RecoveryStore::Working() const {
    return m_writer->working;
}

std::unique_ptr<Journal> RecoveryStore::Begin(const JournalHeader& header, JournalBase base) {
    auto state = std::make_shared<Journal::State>();
    state->writer = m_writer;
    state->file = m_directory + "/" + RandomHex(16) + std::string(kJournalSuffix);
    state->header = header;
    state->header.pid = ::getpid();
    if (state->header.created == 0)
        state->header.created = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
    state->rewrite = NewContent{std::move(base), {}};
    state->given = 1;
    std::unique_ptr<Journal> journal(new Journal(*this, state->file, state));
    std::lock_guard lock(m_writer->mu);
    // The thread starts with the first journal: a run that never edits (and start-up) pays nothing.
    if (!m_writer->thread.joinable()) m_writer->thread = std::thread([writer = m_writer] { writer->Run(); });
    m_writer->states.push_back(state);
    m_writer->own.insert(state->file);
    m_writer->wake.notify_one();
    return journal;
}

std::vector<RecoveryStore::Entry> RecoveryStore::List(bool headersOnly) const {
    std::vector<Entry> entries;
    DIR* dir = ::opendir(m_directory.c_str());
    if (!dir) return entries;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = m_directory + "/" + name;
        const bool temporary = EndsWith(name, kTemporarySuffix);
        if (!temporary && !EndsWith(name, kJournalSuffix)) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            continue;
        }
        if (temporary) {
            // A temporary file no process holds was left by one that ended while it wrote.
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
            ::close(fd);
            continue;
        }
        Entry entry;
        entry.file = path;
        entry.size = static_cast<std::uint64_t>(st.st_size);
        entry.lastWritten = Nanoseconds(st.st_mtim);
        entry.live = LockedElsewhere(fd);
        {
            std::lock_guard lock(m_writer->mu);
            entry.own = m_writer->own.count(path) > 0;
        }
        entry.tooLarge = entry.size > kMaxJournalSize;
        if (!entry.tooLarge) {
            std::string bytes;
            if (headersOnly) {
                // The magic and the header's length, then the header record as far as it goes.
                ReadAt(fd, bytes, kJournalMagic.size() + 8, 0);
                std::uint64_t length = 0;
                for (std::size_t i = bytes.size(); i-- > kJournalMagic.size();)
                    length = (length << 8) | static_cast<unsigned char>(bytes[i]);
                if (bytes.size() == kJournalMagic.size() + 8 && length <= kMaxHeaderRead)
                    ReadAt(fd, bytes, 1 + length + 4, bytes.size());
                entry.scan = ScanJournal(bytes);
                entry.scan.counts = {};
                entry.scan.textSize = 0;
            } else {
                ReadAt(fd, bytes, entry.size, 0);
                entry.scan = ScanJournal(bytes);
            }
        }
        ::close(fd);
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool RecoveryStore::MayWrite(std::uint64_t bytes) const {
    // The directory, or the nearest of its parents that exists: that is where the first file goes.
    std::string place = m_directory;
    struct stat st {};
    while (::stat(place.c_str(), &st) != 0) {
        if (errno != ENOENT) return false;
        const std::size_t slash = place.find_last_of('/');
        if (slash == std::string::npos || slash == 0) {
            place = "/";
            if (::stat(place.c_str(), &st) != 0) return false;
            break;
        }
        place.resize(slash);
    }
    if (!S_ISDIR(st.st_mode) || ::access(place.c_str(), W_OK | X_OK) != 0) return false;
    struct statvfs fs {};
    if (::statvfs(place.c_str(), &fs) != 0 || (fs.f_flag & ST_RDONLY)) return false;
    // A block more than asked for: the record seldom ends where a block does.
    const std::uint64_t room = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
    return room >= bytes + fs.f_frsize;
}

std::optional<std::string> RecoveryStore::ReadJournalFile(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::uint64_t>(st.st_size) <= kMaxJournalSize) {
        bytes.emplace();
        // A journal still growing is read as far as it went when it was looked at.
        ReadAt(fd, *bytes, static_cast<std::uint64_t>(st.st_size), 0);
    }
    ::close(fd);
    return bytes;
}

bool RecoveryStore::RemoveJournal(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(file.c_str()) == 0;
    ::close(fd);
    return removed;
}

}  // namespace orvane::recovery
