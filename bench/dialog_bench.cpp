// Dialog benchmark: from the command to the attribute dialog on screen, for every template: the
// widgets built from the template, the fields shown, the window mapped, exposed and painted.
#include <QMainWindow>
#include <QWindow>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchClock.h"
#include "bench/Stats.h"
#include "dialogs/qt/DialogWindow.h"
#include "resources/DialogTemplates.h"

using namespace orvane;
using namespace orvane::bench;

// Measures how long each dialog template takes to reach the screen. The watch on the dialog class
// is set before any window is shown, and an exposed owner window comes next. Every run then builds
// a new dialog and waits for the count of handled exposures to rise. Samples are summarized per
// template to find the slowest one, and pooled for the overall line.
int main(int argc, char** argv) {
    BenchApplication qapp(argc, argv);
    const int runs = argc > 1 ? std::stoi(argv[1]) : 10;
    qapp.WatchPaintsOfClass("orvane::DialogWindow");
    QMainWindow owner;
    owner.resize(1000, 700);
    owner.show();
    qapp.ProcessUntil([&] { return owner.windowHandle() && owner.windowHandle()->isExposed(); }, 5000);

    std::vector<double> all;
    double slowest = 0;
    int slowestId = 0;
    for (const DialogTemplate* tmpl : AllDialogTemplates()) {
        std::vector<double> samples;
        for (int i = 0; i < runs; ++i) {
            // The count runs on across dialogs, so the wait compares with its value before this
            // one, not with zero.
            const int before = qapp.ExposuresHandledOfClass().count;
            const std::int64_t start = NowNs();
            DialogWindow dialog(*tmpl, TextEncoding::Utf8, &owner);
            dialog.show();
            if (!qapp.ProcessUntil([&] { return qapp.ExposuresHandledOfClass().count > before; }, 5000, 1)) {
                std::fprintf(stderr, "dialog %d was never painted\n", tmpl->id);
                return 2;
            }
            // The recorded end is used, not the present time, so the loop's delay in noticing it
            // stays out of the sample.
            samples.push_back(Ms(qapp.ExposuresHandledOfClass().lastEndNs - start));
            dialog.hide();
            qapp.processEvents();
        }
        const Summary s = Summarize(samples);
        // Strictly greater: of equal medians the first template is kept.
        if (s.median > slowest) {
            slowest = s.median;
            slowestId = tmpl->id;
        }
        all.insert(all.end(), samples.begin(), samples.end());
    }
    std::printf("%s\n", ResultLine("dialog.open_ms", Summarize(all)).c_str());
    std::printf("FIGURE dialog.slowest_template %d\n", slowestId);
    std::printf("FIGURE dialog.slowest_median_ms %.2f\n", slowest);
    return 0;
}
