// The end-to-end trace.
#include "app/qt/Trace.h"

#include <cstdio>
#include <cstdlib>

namespace orvane {

// Checks the environment once, on the first call, and flushes each line as soon as it is written.
void Trace(const QString& line) {
    static const bool on = std::getenv("ORVANE_TRACE") != nullptr;
    if (!on) return;
    std::fprintf(stderr, "orvane: %s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

}  // namespace orvane
