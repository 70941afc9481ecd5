// The check of a document's markup by HTML Tidy: its reports, each placed on a byte of the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/TextEncoding.h"

namespace orvane {

enum class ProblemSeverity { Error, Warning };

// One report of the check.
struct MarkupProblem {
    ProblemSeverity severity = ProblemSeverity::Warning;
    std::string message;     // UTF-8
    std::size_t line = 1;    // from 1, as the edit control counts lines (LF, CRLF and CR end one)
    std::size_t column = 1;  // from 1, as the status bar counts: a tab goes to the next tab stop
    std::size_t offset = 0;  // the byte of the text the report is about
    friend bool operator==(const MarkupProblem&, const MarkupProblem&) = default;
};

// Checks the text by the rules of the document type it declares (HTML5 when it declares none or
// one Tidy does not know) and returns the errors and warnings in the order of their places. Tidy
// reads the bytes in the document's encoding (a text that starts with the UTF-8 byte-order mark is
// read as UTF-8 whatever the encoding, as Tidy itself would). Nothing is written anywhere: Tidy's
// repaired document is never made. Safe to call from any thread; checks in two threads take turns.
std::vector<MarkupProblem> CheckMarkup(std::string_view text, TextEncoding encoding, int tabWidth);

}  // namespace orvane
