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

// One check of a text by HTML Tidy. Made on one thread and run on another: Tidy sets the process's
// locale (to the environment's, as the toolkit has already set it) when its document is made,
// which is safe only on the thread that owns the locale, the GUI thread; the run itself touches
// nothing outside its own document and may take place in a worker thread. Runs in two threads
// take turns. Owns Tidy's document.
class MarkupChecker {
public:
    MarkupChecker();
    ~MarkupChecker();
    MarkupChecker(const MarkupChecker&) = delete;
    MarkupChecker& operator=(const MarkupChecker&) = delete;

    // Checks the text by the rules of the document type it declares (HTML5 when it declares none
    // or one Tidy does not know) and returns the errors and warnings in the order of their places.
    // Tidy reads the bytes in the document's encoding (a text that starts with the UTF-8
    // byte-order mark is read as UTF-8 whatever the encoding, as Tidy itself would). Nothing is
    // written anywhere: Tidy's repaired document is never made. Once per checker.
    std::vector<MarkupProblem> Check(std::string_view text, TextEncoding encoding, int tabWidth);

private:
    const void* m_doc;  // Tidy's document
};

// A checker made and run on the calling thread.
std::vector<MarkupProblem> CheckMarkup(std::string_view text, TextEncoding encoding, int tabWidth);

}  // namespace orvane
