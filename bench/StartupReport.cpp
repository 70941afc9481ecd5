// The start-up figure of a start-up benchmark child.
#include "bench/StartupReport.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/BenchClock.h"

namespace orvane::bench {
namespace {

// CLOCK_MONOTONIC of the process's start: the kernel's start time (ticks since boot, field 22 of
// /proc/self/stat) carried over from CLOCK_BOOTTIME.
std::int64_t ProcessStartNs() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The name may also hold a closing bracket, so the last one is taken. Two characters on, field
    // 3 begins, which is why the loop counts from 3.
    const auto close = stat.rfind(')');  // the command name may hold blanks
    if (close == std::string::npos) return 0;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 3; i <= 22 && fields >> field; ++i)
        if (i == 22) startTicks = std::stoull(field);
    const double startSec = static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const std::int64_t bootNowNs = static_cast<std::int64_t>(boot.tv_sec) * 1000000000 + boot.tv_nsec;
    // The two clocks differ by time spent suspended, so only the process's age crosses over:
    // started at 499000 ticks of 100 a second (4990 s), with boot time now 5000 s, it is 10 s old,
    // and the result is NowNs() less 10 s.
    return NowNs() - (bootNowNs - static_cast<std::int64_t>(startSec * 1e9));
}

}  // namespace

void PrintStartupReport(const BenchApplication& app) {
    std::int64_t origin = 0;
    const char* since = "spawn";
    if (const char* spawn = std::getenv("ORVANE_BENCH_SPAWN_NS")) {
        origin = std::strtoll(spawn, nullptr, 10);
    } else {
        origin = ProcessStartNs();
        since = "proc";
    }
    // A record with no deliveries gives -1, which marks the event as not seen.
    auto at = [origin](const DeliveryRecord& r) { return r.count ? Ms(r.firstEndNs - origin) : -1.0; };
    std::printf(
        "STARTUP paint_ms=%.3f exposed_paint_ms=%.3f expose_ms=%.3f window_painted_ms=%.3f since=%s\n",
        at(app.PaintsOfClass()), at(app.ExposedPaintsOfClass()), at(app.ExposuresOfClass()),
        at(app.ExposuresHandledOfClass()), since);
    // A piped stdout is fully buffered, so the flush hands the line over at once.
    std::fflush(stdout);
}

bool WaitForFirstExposedPaint(BenchApplication& app) {
    // Both counts are needed because PrintStartupReport reads both records, and a paint can be
    // counted before the handling of its exposure has ended.
    return app.ProcessUntil(
        [&app] { return app.ExposedPaintsOfClass().count > 0 && app.ExposuresHandledOfClass().count > 0; },
        20000);
}

}  // namespace orvane::bench
