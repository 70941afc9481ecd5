// Opening a large HTML file: time to the first painted screen, and the memory it takes.
//
// Usage: open_bench FILE LABEL [--no-background] [--width PIXELS]
// Starts Orvane (its main window PIXELS wide, 1280 by default), lets it settle, notes the resident
// set size, opens FILE through the document manager and times it up to the end of the edit
// control's first paint (HTML lexer and word wrap on). Then, unless told not to, it lets QScintilla
// finish its background wrapping and styling, timing the open to the last of that work (settled),
// and samples the vertical scroll bar's range meanwhile against the range it ends with; it reports
// the peak resident set size so far, makes a first edit (a snippet in the middle) and reports the
// peak again. Prints "FIGURE open.LABEL.<name> <value>" lines.
#include <Qsci/qsciscintilla.h>
#include <sys/stat.h>

#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/qt/MainFrame.h"
#include "bench/BenchApplication.h"
#include "bench/BenchClock.h"
#include "bench/OrvaneSession.h"
#include "editor/TextModel.h"
#include "resources/CommandIds.h"

using namespace orvane::bench;

namespace {

std::string g_label;

void Figure(const char* name, double value) {
    std::printf("FIGURE open.%s.%s %.3f\n", g_label.c_str(), name, value);
}

}  // namespace

int main(int argc, char** argv) {
    BenchApplication qapp(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FILE LABEL [--no-background] [--width PIXELS]\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    g_label = argv[2];
    bool background = true;
    int frameWidth = 1280;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-background")
            background = false;
        else if (arg == "--width" && i + 1 < argc)
            frameWidth = std::atoi(argv[++i]);
    }
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        std::perror(path.c_str());
        return 2;
    }
    const double fileBytes = static_cast<double>(st.st_size);

    OrvaneSession session(qapp, frameWidth);
    const double rssBefore = static_cast<double>(ResidentBytes());
    const std::int64_t openStart = NowNs();
    const OpenFigures open = session.Open(path);
    if (!open.opened || open.paintMs < 0) {
        std::fprintf(stderr, "the file was not opened or not painted\n");
        return 1;
    }
    const double peakAtPaint = static_cast<double>(PeakResidentBytes());
    QsciScintilla& edit = session.Edit();
    std::printf("INFO open.%s wrap=%ld lexer=%ld length=%ld lines=%ld viewport=%dx%d\n", g_label.c_str(),
                edit.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE),
                edit.SendScintilla(QsciScintillaBase::SCI_GETLEXER),
                edit.SendScintilla(QsciScintillaBase::SCI_GETLENGTH),
                edit.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT), edit.viewport()->width(),
                edit.viewport()->height());

    Figure("file_mb", fileBytes / 1048576.0);
    Figure("call_ms", open.callMs);
    Figure("paint_ms", open.paintMs);
    Figure("rss_before_mb", rssBefore / 1048576.0);
    Figure("peak_at_paint_ratio", (peakAtPaint - rssBefore) / fileBytes);
    if (!background) return 0;

    // The background work: wrapping every line, then styling to the end.
    qapp.ResetIdleFigures();
    const std::int64_t backgroundStart = NowNs();
    if (qEnvironmentVariableIsSet("ORVANE_BENCH_TRACE")) std::fprintf(stderr, "background work starts\n");
    // The scroll bar's range (the display lines it scrolls through) every 10 ms of the work.
    const QScrollBar& scrollBar = *edit.verticalScrollBar();
    const auto range = [&scrollBar] { return scrollBar.maximum() + scrollBar.pageStep(); };
    std::vector<int> ranges{range()};
    std::vector<std::int64_t> times{NowNs()};
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        ranges.push_back(range());
        times.push_back(NowNs());
    });
    sampler.start(10);
    const bool settled = qapp.WaitForIdleWork(500, 280000);
    sampler.stop();
    const double backgroundMs = Ms(qapp.LastIdleTickEndNs() - backgroundStart);
    const double settledMs = Ms(qapp.LastIdleTickEndNs() - openStart);
    const int finalRange = range();
    // The worst sample, and from when on every sample was within 3 % of the final range.
    double worstRangeError = 0;
    std::int64_t rightFromNs = times.front();
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const double error = std::abs(ranges[i] - finalRange) / double(std::max(finalRange, 1));
        worstRangeError = std::max(worstRangeError, error);
        if (error > 0.03) rightFromNs = i + 1 < times.size() ? times[i + 1] : qapp.LastIdleTickEndNs();
    }
    const bool styledToEnd = edit.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) >=
                             edit.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const double peak = static_cast<double>(PeakResidentBytes());
    Figure("peak_ratio", (peak - rssBefore) / fileBytes);
    Figure("peak_delta_mb", (peak - rssBefore) / 1048576.0);
    Figure("background_ms", settled ? backgroundMs : -1);
    Figure("settled_ms", settled ? settledMs : -1);
    Figure("scroll_range_final", finalRange);
    Figure("scroll_range_first", ranges.front());
    Figure("scroll_range_worst_error_pct", 100 * worstRangeError);
    Figure("scroll_range_right_after_ms", Ms(rightFromNs - openStart));
    Figure("scroll_range_samples", static_cast<double>(ranges.size()));
    Figure("background_longest_tick_ms", Ms(qapp.LongestIdleTickNs()));
    Figure("background_ticks", static_cast<double>(qapp.IdleTicks()));
    Figure("styled_to_end", styledToEnd ? 1 : 0);

    // The first edit: one snippet in the middle, then its background work.
    if (qEnvironmentVariableIsSet("ORVANE_BENCH_TRACE")) std::fprintf(stderr, "first edit\n");
    const std::int64_t editStart = NowNs();
    session.Text().SetSelection(static_cast<std::size_t>(fileBytes / 2),
                                static_cast<std::size_t>(fileBytes / 2), false);
    session.Frame().RunCommand(orvane::ID_BOLD);
    const double firstEditMs = Ms(NowNs() - editStart);
    qapp.ResetIdleFigures();
    qapp.WaitForIdleWork(500, 60000);
    const double peakAfterEdit = static_cast<double>(PeakResidentBytes());
    Figure("first_edit_ms", firstEditMs);
    Figure("first_edit_longest_tick_ms", Ms(qapp.LongestIdleTickNs()));
    Figure("peak_after_edit_ratio", (peakAfterEdit - rssBefore) / fileBytes);
    std::fflush(stdout);
    return 0;
}
