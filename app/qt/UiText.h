// The program's table texts as Qt strings.
#pragma once

#include <QString>

#include <string_view>

#include "resources/Strings.h"

namespace orvane {

// The tables hold UTF-8.
inline QString Utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A string of the string table; empty when there is none with that number.
inline QString Str(unsigned id) {
    return Utf8Text(LoadString(id));
}

}  // namespace orvane
