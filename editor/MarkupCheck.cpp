// The markup check: HTML Tidy's parse and its reports, placed on bytes the way Tidy reads them.
#include "editor/MarkupCheck.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <mutex>

#include "editor/CaretPosition.h"
#include "editor/Utf8.h"
#include "resources/Strings.h"

namespace orvane {
namespace {

// A report as Tidy gives it: its line and column (both from 1) count what Tidy read.
struct TidyReport {
    ProblemSeverity severity;
    std::string message;
    std::size_t line;
    std::size_t column;
    // About a character Tidy read and dropped: its column is that of the character after it.
    bool aboutDroppedCharacter;
};

// Tidy's info reports are remarks on usage that HTML allows (unquoted attribute values), its
// dialogue the summary and footnotes of its own run, its configuration reports about the options
// set here, and its accessibility reports off (their level is 0): only errors and warnings are
// problems of the document.
Bool CollectReport(TidyMessage message) {
    const TidyReportLevel level = tidyGetMessageLevel(message);
    ProblemSeverity severity;
    if (level == TidyWarning)
        severity = ProblemSeverity::Warning;
    else if (level == TidyError || level == TidyBadDocument || level == TidyFatal)
        severity = ProblemSeverity::Error;
    else
        return no;
    auto* reports = static_cast<std::vector<TidyReport>*>(tidyGetAppData(tidyGetMessageDoc(message)));
    const char* text = tidyGetMessageDefault(message);
    const char* key = tidyGetMessageKey(message);
    reports->push_back({severity, text ? text : "",
                        static_cast<std::size_t>(std::max(tidyGetMessageLine(message), 0)),
                        static_cast<std::size_t>(std::max(tidyGetMessageColumn(message), 1)),
                        key && std::strcmp(key, "INVALID_SGML_CHARS") == 0});
    return no;  // nothing goes to Tidy's own output
}

// How Tidy steps over the bytes of a line: one character at a time, each counting one column
// except those it drops. Tidy's UTF-8 reader takes a lead byte with as many continuation bytes as
// the lead announces and follow it (a sequence cut short, overlong or out of range is still one
// character, which it reports and replaces); a stray continuation byte is one character. Either
// way it drops the control characters below space other than tab, and in 8-bit text it also drops
// the five bytes that Windows-1252 leaves undefined.
struct TidyStep {
    std::size_t length;
    bool counts;
};

TidyStep StepAt(std::string_view text, std::size_t pos, bool utf8) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x20) return {1, byte == '\t'};
    if (!utf8) {
        const bool undefined = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        return {1, !undefined};
    }
    const std::size_t wanted = byte < 0xC0   ? 1
                               : byte < 0xE0 ? 2
                               : byte < 0xF0 ? 3
                               : byte < 0xF8 ? 4
                               : byte < 0xFC ? 5
                               : byte < 0xFE ? 6
                                             : 1;
    std::size_t length = 1;
    while (length < wanted && pos + length < text.size() &&
           (static_cast<unsigned char>(text[pos + length]) & 0xC0) == 0x80)
        ++length;
    return {length, true};
}

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// Walks the text once, line by line, placing reports given in the order of their places.
class ReportPlacer {
public:
    ReportPlacer(std::string_view text, bool utf8, std::size_t start)
        : m_text(text), m_utf8(utf8), m_pos(start), m_lineStart(start) {}

    // The byte of the line and column given: the character Tidy counted there (or the dropped one
    // right before it, when the report is about that), or the line's end when the column is past
    // it, or the text's end when the line is.
    std::size_t Place(std::size_t line, std::size_t column, bool dropped) {
        while (m_line < line)
            if (!NextLine()) return m_text.size();
        while (m_column < column && m_pos < m_text.size() && !IsLineBreak(m_text[m_pos])) {
            const TidyStep step = StepAt(m_text, m_pos, m_utf8);
            if (step.counts) ++m_column;
            m_pos += step.length;
        }
        // What Tidy dropped lies between the last column's character and this one's.
        std::size_t pos = m_pos;
        while (pos < m_text.size() && !IsLineBreak(m_text[pos])) {
            const TidyStep step = StepAt(m_text, pos, m_utf8);
            if (step.counts) break;
            pos += step.length;
        }
        return dropped && pos > m_pos ? m_pos : pos;
    }

    std::size_t LineStart() const { return m_lineStart; }

private:
    // False when the text has no more lines.
    bool NextLine() {
        std::size_t pos = m_pos;
        while (pos < m_text.size() && !IsLineBreak(m_text[pos])) ++pos;
        if (pos == m_text.size()) return false;
        if (m_text[pos] == '\r' && pos + 1 < m_text.size() && m_text[pos + 1] == '\n') ++pos;
        m_pos = m_lineStart = pos + 1;
        m_column = 1;
        ++m_line;
        return true;
    }

    std::string_view m_text;
    bool m_utf8;
    std::size_t m_pos;
    std::size_t m_lineStart;
    std::size_t m_line = 1;
    std::size_t m_column = 1;  // Tidy's column of m_pos
};

// What Tidy reads: the text's bytes in place, one of them (or none) read as a space.
struct ByteSource {
    std::string_view text;
    std::size_t pos = 0;
    std::size_t space = std::string_view::npos;

    static int TIDY_CALL Get(void* data) {
        auto* self = static_cast<ByteSource*>(data);
        if (self->pos >= self->text.size()) return static_cast<int>(EndOfStream);
        const std::size_t at = self->pos++;
        return at == self->space ? ' ' : static_cast<unsigned char>(self->text[at]);
    }
    static void TIDY_CALL Unget(void* data, byte) {
        auto* self = static_cast<ByteSource*>(data);
        if (self->pos > 0) --self->pos;
    }
    static Bool TIDY_CALL AtEnd(void* data) {
        auto* self = static_cast<ByteSource*>(data);
        return self->pos >= self->text.size() ? yes : no;
    }
};

bool SameLetters(std::string_view text, std::size_t pos, std::string_view word) {
    if (text.size() - std::min(pos, text.size()) < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[pos + i])) != word[i]) return false;
    return true;
}

// The "=" of a declaration that opens the text as "<!DOCTYPE HTML PUBLIC=", as the Document Type
// dialog writes it; npos when there is none. Tidy drops a declaration written so, and with it
// all the rest of the text, which it then never checks: it is given a space in the "=" place.
std::size_t EqualsAfterPublic(std::string_view text, std::size_t start) {
    std::size_t pos = start;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    if (!SameLetters(text, pos, "<!doctype")) return std::string_view::npos;
    const std::size_t end = std::min(text.find('>', pos), text.size());
    for (std::size_t at = pos; at + 7 <= end; ++at)
        if (SameLetters(text, at, "public=")) return at + 6;
    return std::string_view::npos;
}

// Runs take turns: nothing says Tidy's few tables for the whole library may be set up by two
// threads at once.
std::mutex& TidyTurn() {
    static std::mutex turn;
    return turn;
}

std::vector<TidyReport> RunTidy(TidyDoc doc, ByteSource& bytes, bool utf8) {
    std::vector<TidyReport> reports;
    std::lock_guard<std::mutex> lock(TidyTurn());
    tidySetAppData(doc, &reports);
    tidySetMessageCallback(doc, CollectReport);
    TidyBuffer errors;
    tidyBufInit(&errors);
    tidySetErrorBuffer(doc, &errors);  // whatever the callback lets through stays here
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetInt(doc, TidyShowErrors, INT_MAX);
    // Tidy counts a tab as one column: the status bar's column is worked out from the bytes.
    tidyOptSetInt(doc, TidyTabSize, 1);
    // Empty elements are sound markup: Tidy would report that its repair drops them.
    tidyOptSetBool(doc, TidyDropEmptyElems, no);
    tidyOptSetBool(doc, TidyDropEmptyParas, no);
    tidyOptSetValue(doc, TidyInCharEncoding, utf8 ? "utf8" : "latin1");
    tidyOptSetValue(doc, TidyOutCharEncoding, "utf8");  // the messages' encoding
    TidyInputSource source;
    tidyInitSource(&source, &bytes, ByteSource::Get, ByteSource::Unget, ByteSource::AtEnd);
    if (tidyParseSource(doc, &source) >= 0 && tidyCleanAndRepair(doc) >= 0) tidyRunDiagnostics(doc);
    tidySetErrorBuffer(doc, nullptr);
    tidyBufFree(&errors);
    return reports;
}

}  // namespace

MarkupChecker::MarkupChecker() {
    std::lock_guard<std::mutex> lock(TidyTurn());
    m_doc = tidyCreate();
}

MarkupChecker::~MarkupChecker() {
    tidyRelease(static_cast<TidyDoc>(m_doc));
}

std::vector<MarkupProblem> CheckMarkup(std::string_view text, TextEncoding encoding, int tabWidth) {
    return MarkupChecker().Check(text, encoding, tabWidth);
}

std::vector<MarkupProblem> MarkupChecker::Check(std::string_view text, TextEncoding encoding, int tabWidth) {
    const bool marked = text.starts_with(kUtf8ByteOrderMark);
    const bool utf8 = encoding == TextEncoding::Utf8 || marked;
    const std::size_t start = marked ? kUtf8ByteOrderMark.size() : 0;
    ByteSource bytes{text, 0, EqualsAfterPublic(text, start)};
    std::vector<TidyReport> reports = RunTidy(static_cast<TidyDoc>(m_doc), bytes, utf8);
    std::stable_sort(reports.begin(), reports.end(), [](const TidyReport& a, const TidyReport& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    ReportPlacer placer(text, utf8, start);
    std::vector<MarkupProblem> problems;
    problems.reserve(reports.size());
    for (TidyReport& report : reports) {
        const std::size_t line = std::max<std::size_t>(report.line, 1);
        const std::size_t offset =
            placer.Place(line, report.line == 0 ? 1 : report.column, report.aboutDroppedCharacter);
        const ColumnWalk walk = WalkColumns(text, placer.LineStart(), offset, 0, tabWidth, encoding);
        problems.push_back({report.severity, std::move(report.message), line, walk.column + 1, offset});
    }
    if (bytes.space != std::string_view::npos) {
        // The declaration's own report, first among those of its byte.
        const std::string_view before = text.substr(0, bytes.space);
        std::size_t line = 1, lineStart = start;
        for (std::size_t i = start; i < before.size(); ++i)
            if (before[i] == '\n' || (before[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
                ++line;
                lineStart = i + 1;
            }
        const ColumnWalk walk = WalkColumns(text, lineStart, bytes.space, 0, tabWidth, encoding);
        auto at = std::lower_bound(problems.begin(), problems.end(), bytes.space,
                                   [](const MarkupProblem& p, std::size_t pos) { return p.offset < pos; });
        problems.insert(at, {ProblemSeverity::Warning, std::string(LoadString(IDS_CHECK_DOCTYPE_EQUALS)),
                             line, walk.column + 1, bytes.space});
    }
    return problems;
}

}  // namespace orvane
