// Google Benchmark suite for the recovery journal: what a key costs the typing path, how long a
// large journal takes to replay, and what an hour of typing writes to the disk.
#include <benchmark/benchmark.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "framework/RecoveryStore.h"

// Every fdatasync the store makes comes here first (the executable's definition is the one the
// static library links to), so the benchmark can count the syncs an hour of typing costs.
namespace {
std::atomic<long> g_syncs{0};
}
extern "C" int fdatasync(int fd) {
    g_syncs.fetch_add(1, std::memory_order_relaxed);
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

namespace {

using namespace orvane;
using namespace orvane::recovery;
namespace fs = std::filesystem;

// A recovery directory of the benchmark's own, on $TMPDIR's disk; removed when it goes.
class BenchDir {
public:
    BenchDir() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvane-journal-bench-XXXXXX";
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    ~BenchDir() {
        std::error_code ignored;
        if (!m_path.empty()) fs::remove_all(m_path, ignored);
    }
    std::string Recovery() const { return m_path + "/recovery"; }

private:
    std::string m_path;
};

// This process's bytes handed to write calls, and the number of those calls, so far.
void WriteTotals(long long& bytes, long long& calls) {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    bytes = calls = 0;
    while (io >> key >> value) {
        if (key == "wchar:") bytes = value;
        if (key == "syscw:") calls = value;
    }
}

// One key typed at the end of the text: the record's encoding and the hand-over to the thread,
// which meanwhile writes and syncs as it would while the user types.
void BM_JournalEditOneByte(benchmark::State& state) {
    BenchDir dir;
    RecoveryStore store(dir.Recovery());
    const std::unique_ptr<Journal> journal = store.Begin(JournalHeader{}, JournalBase{});
    std::uint64_t size = 0;
    for (auto _ : state) {
        journal->Edit(size, 0, "k");
        ++size;
    }
    journal->Discard();
}
BENCHMARK(BM_JournalEditOneByte)->Unit(benchmark::kMicrosecond);

// A journal of a 20 MB base and 100,000 edits at random places (typing, deletions, pastes) is read,
// checked and replayed, as recovery at start-up does it.
void BM_ReplayScatteredEdits(benchmark::State& state) {
    const std::uint64_t baseSize = static_cast<std::uint64_t>(state.range(0)) << 20;
    const int edits = static_cast<int>(state.range(1));
    std::string journal;
    AppendMagic(journal);
    AppendHeader(journal, JournalHeader{});
    std::string base(baseSize, 'x');
    for (std::size_t i = 0; i < base.size(); i += 61) base[i] = '\n';
    AppendSnapshot(journal, base, {});
    std::mt19937_64 random(5);
    std::uint64_t size = baseSize;
    for (int i = 0; i < edits; ++i) {
        const std::uint64_t at = random() % (size + 1);
        const int kind = static_cast<int>(random() % 10);
        const std::uint64_t removed = kind < 2 ? std::min<std::uint64_t>(size - at, 1 + random() % 40) : 0;
        const std::string inserted = kind < 2 ? "" : kind < 9 ? "a" : std::string(200, 'p');
        AppendEdit(journal, at, removed, inserted);
        size = size - removed + inserted.size();
    }
    for (auto _ : state) {
        const std::optional<std::string> text = ReplayJournal(journal, std::nullopt);
        if (!text || text->size() != size) state.SkipWithError("the replay gave another text");
        benchmark::DoNotOptimize(text);
    }
    state.counters["journal_mb"] = static_cast<double>(journal.size()) / (1 << 20);
}
BENCHMARK(BM_ReplayScatteredEdits)->Args({20, 100000})->Args({100, 60000})->Unit(benchmark::kMillisecond);

// Typing at five keys a second for a minute of real time, in a page of 2 KB: letters, now and
// then a deletion or an Enter, and a compaction whenever the log outgrows the text (as documents
// do it). The counters give what that is per hour: bytes handed to the disk, write calls, fdatasyncs.
void BM_TypingTrafficPerHour(benchmark::State& state) {
    constexpr int kKeysPerSecond = 5;
    constexpr int kSeconds = 60;
    for (auto _ : state) {
        BenchDir dir;
        RecoveryStore store(dir.Recovery());
        std::string text(2 * 1024, 'x');
        JournalBase base;
        base.kind = JournalBase::Kind::Text;
        base.text = text;
        const std::unique_ptr<Journal> journal = store.Begin(JournalHeader{}, base);
        journal->Flush(std::chrono::seconds(10));
        long long bytes0 = 0, calls0 = 0;
        WriteTotals(bytes0, calls0);
        const long syncs0 = g_syncs.load();
        std::mt19937 random(3);
        std::uint64_t caret = text.size() / 2;
        const auto start = std::chrono::steady_clock::now();
        for (int key = 0; key < kKeysPerSecond * kSeconds; ++key) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(1000 / kKeysPerSecond) * key);
            const int kind = static_cast<int>(random() % 20);
            if (kind < 2 && caret > 0) {  // Backspace
                --caret;
                text.erase(caret, 1);
                journal->Edit(caret, 1, "");
            } else {
                constexpr std::string_view kLetters = "abcdefghijklmnopqrst";
                const std::string_view inserted = kind == 2 ? "\r\n" : kLetters.substr(kind, 1);
                text.replace(caret, 0, inserted);
                journal->Edit(caret, 0, inserted);
                caret += inserted.size();
            }
            if (journal->LoggedSinceSnapshot() > text.size()) journal->Snapshot(text);
        }
        journal->Flush(std::chrono::seconds(10));
        long long bytes1 = 0, calls1 = 0;
        WriteTotals(bytes1, calls1);
        constexpr double kPerHour = 3600.0 / kSeconds;
        state.counters["bytes_per_hour"] = static_cast<double>(bytes1 - bytes0) * kPerHour;
        state.counters["writes_per_hour"] = static_cast<double>(calls1 - calls0) * kPerHour;
        state.counters["fdatasyncs_per_hour"] = static_cast<double>(g_syncs.load() - syncs0) * kPerHour;
        journal->Discard();
    }
}
BENCHMARK(BM_TypingTrafficPerHour)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
