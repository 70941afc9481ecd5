// The markup check of large pages: the check itself, and the GUI thread while one runs behind it.
//
// Usage: check_bench FILE20 [RUNS]
//   core: CheckMarkup on a generated page of 1 MB (RUNS times, 10 by default) and on FILE20 (twice),
//         timed in this thread: "RESULT check.1mb.check_ms", "RESULT check.20mb.check_ms".
//   app:  FILE20 opened in Orvane and its background work waited out; then, RUNS / 5 times (at
//         least twice), Check Document run as F9 runs it while a timer asks to tick every 5 ms: the
//         longest gap between ticks from the command to the result applied, less the 5 ms
//         ("RESULT check.20mb.gui_stall_ms"), the command's own time (copying the text included),
//         the copy of the text alone, and the time to the result ("check.20mb.result_ms").
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/qt/MainFrame.h"
#include "app/qt/QuenApp.h"
#include "bench/BenchApplication.h"
#include "bench/BenchClock.h"
#include "bench/HtmlGenerator.h"
#include "bench/OrvaneSession.h"
#include "bench/Stats.h"
#include "editor/MarkupCheck.h"
#include "editor/TextModel.h"
#include "editor/qt/DocumentWindow.h"
#include "editor/qt/ProblemMarkers.h"
#include "resources/CommandIds.h"

using namespace orvane::bench;

namespace {

constexpr int kTickMs = 5;

double TimeCheck(const std::string& text, std::size_t& problems) {
    const std::int64_t start = NowNs();
    problems = orvane::CheckMarkup(text, orvane::TextEncoding::Utf8, 8).size();
    return Ms(NowNs() - start);
}

}  // namespace

int main(int argc, char** argv) {
    BenchApplication qapp(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE20 [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;

    const std::string page1 = GenerateHtml(1024 * 1024);
    std::vector<double> times;
    std::size_t problems = 0;
    for (int i = 0; i < runs; ++i) times.push_back(TimeCheck(page1, problems));
    std::printf("INFO check.1mb: %zu bytes, %zu problems\n", page1.size(), problems);
    std::printf("%s\n", ResultLine("check.1mb.check_ms", Summarize(times)).c_str());

    std::ifstream file(argv[1], std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string page20 = bytes.str();
    times.clear();
    for (int i = 0; i < 2; ++i) times.push_back(TimeCheck(page20, problems));
    std::printf("INFO check.20mb: %zu bytes, %zu problems\n", page20.size(), problems);
    std::printf("%s\n", ResultLine("check.20mb.check_ms", Summarize(times)).c_str());
    std::fflush(stdout);

    OrvaneSession session(qapp);
    const OpenFigures open = session.Open(argv[1]);
    if (!open.opened) {
        std::fprintf(stderr, "the file was not opened\n");
        return 1;
    }
    if (!qapp.WaitForIdleWork(500, 280000)) std::fprintf(stderr, "background work did not end\n");
    orvane::ProblemMarkers& markers = session.Window().Problems();
    TextModel& text = session.Text();

    std::vector<double> stalls, commands, copies, results;
    for (int i = 0; i < std::max(2, runs / 5); ++i) {
        const std::int64_t copyStart = NowNs();
        const std::string copy(text.TextView());
        copies.push_back(Ms(NowNs() - copyStart));

        std::int64_t last = NowNs();
        double longest = 0;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(kTickMs);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const std::int64_t now = NowNs();
            longest = std::max(longest, Ms(now - last));
            last = now;
        });
        bool done = false;
        QObject::connect(&markers, &orvane::ProblemMarkers::checked, &ticker, [&] { done = true; });
        ticker.start();
        qapp.ProcessUntil([] { return false; }, 50);
        longest = 0;
        last = NowNs();
        const std::int64_t start = NowNs();
        session.Frame().RunCommand(orvane::ID_DOC_CHECK);
        commands.push_back(Ms(NowNs() - start));
        if (!qapp.ProcessUntil([&] { return done; }, 120000)) {
            std::fprintf(stderr, "the check did not end\n");
            return 1;
        }
        results.push_back(Ms(NowNs() - start));
        // The tick after the result: a stall applying the result counts too.
        qapp.ProcessUntil([] { return false; }, 3 * kTickMs);
        stalls.push_back(std::max(0.0, longest - kTickMs));
    }
    std::printf("INFO check.20mb.app: %zu problems listed\n", markers.Problems().size());
    std::printf("%s\n", ResultLine("check.20mb.gui_stall_ms", Summarize(stalls)).c_str());
    std::printf("%s\n", ResultLine("check.20mb.command_ms", Summarize(commands)).c_str());
    std::printf("%s\n", ResultLine("check.20mb.snapshot_ms", Summarize(copies)).c_str());
    std::printf("%s\n", ResultLine("check.20mb.result_ms", Summarize(results)).c_str());
    std::fflush(stdout);
    std::_Exit(0);
}
