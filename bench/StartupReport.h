// The start-up figure a start-up benchmark child prints for its launcher.
#pragma once

#include "bench/BenchApplication.h"

namespace orvane::bench {

// Prints "STARTUP paint_ms=.. exposed_paint_ms=.. expose_ms=.. window_painted_ms=.. since=spawn|proc"
// to stdout: the end of the first paint of the watched main-window class, the end of its first paint
// after its window was exposed (the first one a user can see), the start of that exposure, and the
// end of its handling (every child widget painted too, the window flushed to the X server), counted from the
// moment the launcher started this process (ORVANE_BENCH_SPAWN_NS, a CLOCK_MONOTONIC reading) or else from
// the kernel's start time of the process (10 ms steps).
void PrintStartupReport(const BenchApplication& app);

// Runs the event loop until the watched class's window has been exposed and painted.
bool WaitForFirstExposedPaint(BenchApplication& app);

}  // namespace orvane::bench
