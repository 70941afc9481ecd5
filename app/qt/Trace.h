// A line-per-event trace on standard error for end-to-end tests, on when ORVANE_TRACE is set.
#pragma once

#include <QString>

namespace orvane {

// Writes "orvane: <line>" when tracing is on; costs one check of a cached flag otherwise.
void Trace(const QString& line);

}  // namespace orvane
