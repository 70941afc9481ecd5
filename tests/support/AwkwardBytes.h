// Test fixture: a document's bytes holding everything a careless load or save would change.
#pragma once

#include <string>

#include "tests/support/Bytes.h"

namespace orvane::test {

// Line breaks of three kinds, NUL bytes (two of them together), bytes that are not UTF-8 (Latin-1
// text among them), a CRLF line that is blank, and no line break at the end: as a std::string or,
// for the Qt side, AwkwardBytes<QByteArray>().
template <class String = std::string>
String AwkwardBytes() {
    return Bytes<String>(
        "<HTML>\r\nCRLF line\r\nbare CR\rbare LF\nNUL\0here\0\0\xff\xfe bad \xc3( UTF-8 \x80\r\n"
        "Latin-1: caf\xe9 na\xefve \xa9 \xa0\r\n\r\nlast line, no newline");
}

}  // namespace orvane::test
