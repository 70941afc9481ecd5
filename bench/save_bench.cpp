// Saving a large document, against a plain write of the same bytes to the same directory.
//
// Usage: save_bench DIR [MEGABYTES] [RUNS]     (defaults: 100 MB, 5 runs)
// Generates an HTML document and writes it in DIR, RUNS times each, in turns:
//   plain_fsync:   open, write, fsync, close of a new file (the bar to measure against);
//   plain_nofsync: the same without the fsync (what the page cache alone costs);
//   store:         PosixFileStore::Write over an existing file (temporary file, fsync, rename);
//   app:           the File Save command in Orvane, from CMainFrame::RunCommand until it returns,
//                  with one character of the open document changed before each save: taking the
//                  text out of the edit control, writing it and marking the document saved.
// The page cache is flushed (sync) before each timed write, so no write pays for another's. The
// time taken to reach the edit control's text is also timed alone (app_textview: Scintilla closes
// its gap and hands out its buffer), right after an edit as in a save. Prints "FIGURE save.<name> <value>"
// lines (medians), the bandwidths in MB/s, and the bandwidth of each save over that of the plain write with
// fsync (the aim: 0.5 or more); RESULT lines give the spread of each series.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/qt/MainFrame.h"
#include "bench/BenchApplication.h"
#include "bench/BenchClock.h"
#include "bench/HtmlGenerator.h"
#include "bench/OrvaneSession.h"
#include "bench/Stats.h"
#include "editor/TextModel.h"
#include "framework/PosixFileStore.h"
#include "resources/CommandIds.h"

using namespace orvane::bench;

namespace {

void Figure(const char* name, double value) {
    std::printf("FIGURE save.%s %.3f\n", name, value);
}

// Opens, writes and closes a new file at path, with or without an fsync before the close; the
// time taken in ms, or -1 when a call failed.
double PlainWrite(const std::string& path, std::string_view bytes, bool flush) {
    ::unlink(path.c_str());
    ::sync();
    const std::int64_t start = NowNs();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    bool ok = true;
    for (std::string_view rest = bytes; ok && !rest.empty();) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        ok = n > 0;
        if (ok) rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (flush && ok) ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok ? Ms(NowNs() - start) : -1;
}

struct Series {
    explicit Series(const char* seriesName) : name(seriesName) {}
    const char* name;
    std::vector<double> ms;
    double median = 0;
};

}  // namespace

int main(int argc, char** argv) {
    BenchApplication qapp(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR [MEGABYTES] [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const double megabytes = argc > 2 ? std::atof(argv[2]) : 100;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 5;
    const std::string bytes = GenerateHtml(static_cast<std::size_t>(megabytes * 1048576));
    const double mb = static_cast<double>(bytes.size()) / 1048576.0;
    const std::string plainPath = dir + "/save-plain.htm", storePath = dir + "/save-store.htm",
                      docPath = dir + "/save-doc.htm";

    orvane::PosixFileStore store;
    if (store.Write(storePath, bytes) != orvane::FileError::None ||
        store.Write(docPath, bytes) != orvane::FileError::None) {
        std::fprintf(stderr, "cannot write in %s\n", dir.c_str());
        return 2;
    }

    OrvaneSession session(qapp);
    const OpenFigures open = session.Open(docPath);
    if (!open.opened) {
        std::fprintf(stderr, "the document was not opened\n");
        return 1;
    }
    TextModel& text = session.Text();
    const std::size_t middle = bytes.size() / 2;
    // One character in the middle, changed back and forth, so that every save has something to save
    // and the edit control's gap is where an edit leaves it.
    auto editOneCharacter = [&](int run) {
        text.SetSelection(middle, middle + 1, true);
        text.ReplaceSelection(run % 2 ? "y" : "x");
    };

    Series plainFsync{"plain_fsync"}, plainNoFsync{"plain_nofsync"}, storeWrite{"store"}, appSave{"app"},
        gettext{"app_textview"};
    for (int run = 0; run < runs; ++run) {
        plainFsync.ms.push_back(PlainWrite(plainPath, bytes, true));
        plainNoFsync.ms.push_back(PlainWrite(plainPath, bytes, false));

        ::sync();
        std::int64_t start = NowNs();
        const bool stored = store.Write(storePath, bytes) == orvane::FileError::None;
        storeWrite.ms.push_back(stored ? Ms(NowNs() - start) : -1);

        editOneCharacter(run);
        start = NowNs();
        const std::size_t copied = text.TextView().size();
        gettext.ms.push_back(copied == bytes.size() ? Ms(NowNs() - start) : -1);

        editOneCharacter(run + 1);
        ::sync();
        start = NowNs();
        const bool saved = session.Frame().RunCommand(orvane::ID_FILE_SAVE) && !text.IsModified();
        appSave.ms.push_back(saved ? Ms(NowNs() - start) : -1);
        // The command update and any other queued work, outside the timing.
        qapp.ProcessUntil([] { return false; }, 50);
    }

    // The saved document holds the last edit and has the file's length.
    bool appBytesRight = false;
    if (std::FILE* file = std::fopen(docPath.c_str(), "rb")) {
        std::fseek(file, 0, SEEK_END);
        const long size = std::ftell(file);
        std::fseek(file, static_cast<long>(middle), SEEK_SET);
        const int c = std::fgetc(file);
        std::fclose(file);
        appBytesRight = size == static_cast<long>(bytes.size()) && c == (runs % 2 ? 'y' : 'x');
    }
    ::unlink(plainPath.c_str());
    ::unlink(storePath.c_str());
    ::unlink(docPath.c_str());

    bool failed = !appBytesRight;
    Figure("file_mb", mb);
    for (Series* series : {&plainFsync, &plainNoFsync, &storeWrite, &gettext, &appSave}) {
        for (double ms : series->ms) failed = failed || ms < 0;
        const Summary summary = Summarize(series->ms);
        series->median = summary.median;
        std::printf("%s\n", ResultLine(std::string("save.") + series->name + "_ms", summary).c_str());
        Figure((std::string(series->name) + "_ms").c_str(), summary.median);
        if (series != &gettext && summary.median > 0)
            Figure((std::string(series->name) + "_mb_per_s").c_str(), mb / (summary.median / 1000));
    }
    // Bandwidth over the plain write's, that is the plain write's time over the save's.
    if (storeWrite.median > 0) Figure("store_bandwidth_ratio", plainFsync.median / storeWrite.median);
    if (appSave.median > 0) Figure("app_bandwidth_ratio", plainFsync.median / appSave.median);
    std::fflush(stdout);
    if (failed) {
        std::fprintf(stderr, "a write failed, or the saved document is not what was edited\n");
        return 1;
    }
    return 0;
}
