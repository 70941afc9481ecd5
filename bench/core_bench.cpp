// Google Benchmark suite for the core: the work the program repeats after every key, and the
// whole-file transfers behind opening and saving a large document.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/HtmlGenerator.h"
#include "editor/Completion.h"
#include "editor/MemoryTextModel.h"
#include "editor/QuenView.h"
#include "editor/TagMatching.h"
#include "framework/CommandRouter.h"
#include "framework/ContentHash.h"
#include "framework/PosixFileStore.h"
#include "resources/Menus.h"
#include "resources/Toolbar.h"
#include "tests/support/NoDialogs.h"

namespace {

using namespace orvane;

using test::NoDialogs;

// The main frame and the application: the last links of a route, knowing a few commands each.
class FewCommands : public CommandTarget {};

// One command-update pass, as after every key: every toolbar button, then every item of the
// document menu bar (as when one of its menus is open), through the whole route.
void BM_CommandUpdatePass(benchmark::State& state) {
    MemoryTextModel text("<HTML>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n", Selection{8, 8});
    NoDialogs dialogs;
    CQuenView view(text, dialogs);
    FewCommands frame, application;
    std::vector<CommandId> ids;
    for (const ToolbarEntry& entry : ToolbarEntries())
        if (entry.command) ids.push_back(entry.command);
    for (const MenuEntry& entry : FindMenu(IDR_HTMLTYPE))
        if (entry.kind == MenuKind::Item) ids.push_back(entry.command);
    for (auto _ : state) {
        const CommandRouter route(&view, nullptr, nullptr, &frame, &application);
        int enabled = 0;
        for (const CommandId id : ids) enabled += route.Query(id).enabled;
        benchmark::DoNotOptimize(enabled);
    }
    state.counters["commands"] = static_cast<double>(ids.size());
}
BENCHMARK(BM_CommandUpdatePass);

// What "Complete as I type" does after each blank typed at the end of 20 MB of text: find the
// context there (nothing to complete), and after "&" (every character reference to list).
void BM_CompletionAfterBlank(benchmark::State& state) {
    const std::string html = bench::GenerateHtml(20u << 20) + "<p>some text ";
    const MemoryTextModel text(html, Selection{html.size(), html.size()});
    for (auto _ : state) benchmark::DoNotOptimize(FindCompletionContext(text, html.size()));
}
BENCHMARK(BM_CompletionAfterBlank);

void BM_CompletionAfterAmp(benchmark::State& state) {
    const std::string html = bench::GenerateHtml(20u << 20) + "<p>Tom &";
    const MemoryTextModel text(html, Selection{html.size(), html.size()});
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CompletionCandidates(FindCompletionContext(text, html.size()), TextEncoding::Utf8));
}
BENCHMARK(BM_CompletionAfterAmp);

// A sink that only counts, so that the figure is the file store's own.
class CountingSink : public ByteSink {
public:
    void Begin(std::size_t) override { bytes = 0; }
    void Append(std::string_view piece) override { bytes += piece.size(); }
    void End() override {}
    void Abort() override {}
    std::size_t bytes = 0;
};

std::string TempPath(const char* name) {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/orvane-core-bench-" + std::to_string(getpid()) + "-" +
           name;
}

// Reading a file of the given size in MB (from the page cache once warm).
void BM_FileStoreRead(benchmark::State& state) {
    const std::string path = TempPath("read.htm");
    const std::string html = bench::GenerateHtml(static_cast<std::size_t>(state.range(0)) << 20);
    PosixFileStore files;
    if (files.Write(path, html) != FileError::None) {
        state.SkipWithError("cannot write the input file");
        return;
    }
    CountingSink sink;
    for (auto _ : state) {
        if (files.Read(path, sink) != FileError::None) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(sink.bytes);
    }
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(html.size()));
}
BENCHMARK(BM_FileStoreRead)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

// The hash a document takes of its file's bytes as they load and as they are saved, on a text of the
// given size in MB: what it adds to opening and saving, against the read above.
void BM_ContentHash(benchmark::State& state) {
    const std::string html = bench::GenerateHtml(static_cast<std::size_t>(state.range(0)) << 20);
    for (auto _ : state) benchmark::DoNotOptimize(ContentHash::Of(html));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(html.size()));
}
BENCHMARK(BM_ContentHash)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

// Saving: temporary file, write, fsync, rename over the old file, fsync of the directory.
void BM_FileStoreWrite(benchmark::State& state) {
    const std::string path = TempPath("write.htm");
    const std::string html = bench::GenerateHtml(static_cast<std::size_t>(state.range(0)) << 20);
    PosixFileStore files;
    for (auto _ : state)
        if (files.Write(path, html) != FileError::None) state.SkipWithError("write failed");
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(html.size()));
}
BENCHMARK(BM_FileStoreWrite)->Arg(20)->Unit(benchmark::kMillisecond);

// The matching tag of the last end tag of 20 MB (the search reads the MB before it), and the
// innermost element left open at the end, as typing "</" there asks for it.
void BM_MatchingTagAtTheEnd(benchmark::State& state) {
    const MemoryTextModel text(bench::GenerateHtml(20u << 20));
    const std::size_t pos = text.GetText().rfind("</") + 2;
    for (auto _ : state) benchmark::DoNotOptimize(FindTagAt(text, pos, TagPlace::Name).matched);
}
BENCHMARK(BM_MatchingTagAtTheEnd)->Unit(benchmark::kMillisecond);

void BM_InnermostOpenElementAtTheEnd(benchmark::State& state) {
    const MemoryTextModel text(bench::GenerateHtml(20u << 20));
    for (auto _ : state) benchmark::DoNotOptimize(InnermostOpenElement(text, text.Length()));
}
BENCHMARK(BM_InnermostOpenElementAtTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
