// A document's markup problems: checks in a worker thread, and markers that follow the text.
#include "editor/qt/ProblemMarkers.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <mutex>
#include <string>

#include "editor/CaretPosition.h"
#include "editor/TextModel.h"
#include "framework/Settings.h"
#include "resources/SettingsTable.h"

namespace orvane {
namespace {

constexpr int kMarginWidth = 14;
constexpr unsigned kMarkerMask =
    (1u << ProblemMarkers::kErrorMarker) | (1u << ProblemMarkers::kWarningMarker);

// The checks of all documents run in one worker thread, one after the other: Tidy takes them one
// at a time anyway. The pool waits for a check still running when the program ends.
QThreadPool& CheckThread() {
    static QThreadPool pool;
    pool.setMaxThreadCount(1);
    return pool;
}

}  // namespace

// Where a finished check sends its result: to the owner while it lives. The owner clears it,
// under the lock, before it goes, so a result is posted to a live object or not at all, and a
// posted result dies with its receiver.
struct ProblemMarkers::Inbox {
    std::mutex lock;
    ProblemMarkers* owner;
};

ProblemMarkers::ProblemMarkers(QsciScintilla& edit, TextModel& text, const Settings* settings)
    : m_edit(edit), m_text(text), m_settings(settings), m_inbox(std::make_shared<Inbox>()) {
    m_inbox->owner = this;
    m_edit.setMarginType(kMargin, QsciScintilla::SymbolMargin);
    m_edit.setMarginMarkerMask(kMargin, static_cast<int>(kMarkerMask));
    m_edit.markerDefine(QsciScintilla::Circle, kErrorMarker);
    m_edit.setMarkerBackgroundColor(QColor(0xd0, 0x20, 0x20), kErrorMarker);
    m_edit.setMarkerForegroundColor(QColor(0x80, 0x00, 0x00), kErrorMarker);
    m_edit.markerDefine(QsciScintilla::RightTriangle, kWarningMarker);
    m_edit.setMarkerBackgroundColor(QColor(0xf0, 0xb0, 0x20), kWarningMarker);
    m_edit.setMarkerForegroundColor(QColor(0x90, 0x60, 0x00), kWarningMarker);

    m_pause = new QTimer(this);
    m_pause->setSingleShot(true);
    m_pause->setInterval(kTypingPauseMs);
    connect(m_pause, &QTimer::timeout, this, &ProblemMarkers::Start);
    m_moved = new QTimer(this);
    m_moved->setSingleShot(true);
    m_moved->setInterval(0);
    connect(m_moved, &QTimer::timeout, this, &ProblemMarkers::problemsMoved);
    connect(&m_edit, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int linesAdded, int, int, int, int, int) {
                if (type & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT))
                    TextChanged(static_cast<std::size_t>(position), type, static_cast<std::size_t>(length),
                                linesAdded);
            });
    if (m_settings)
        m_observer = m_settings->AddObserver([this](const SettingDeclaration& setting) {
            if (&setting == &settings::kCheckAsYouType && !SettingIsOn(m_settings, setting)) m_pause->stop();
        });
}

ProblemMarkers::~ProblemMarkers() {
    if (m_settings) m_settings->RemoveObserver(m_observer);
    std::lock_guard<std::mutex> lock(m_inbox->lock);
    m_inbox->owner = nullptr;
}

void ProblemMarkers::Check() {
    m_pause->stop();
    if (m_running) {
        m_again = m_askAgain = true;
        return;
    }
    m_asked = true;
    Start();
}

void ProblemMarkers::Start() {
    if (m_running) {
        m_again = true;
        return;
    }
    m_running = true;
    // A plain copy of the bytes: a few milliseconds even for tens of megabytes.
    std::string snapshot(m_text.TextView());
    const TextEncoding encoding = m_text.Encoding();
    const int tabWidth = SettingValue(m_settings, settings::kTabWidth);
    const std::uint64_t changes = m_changes;
    // Made here, on the GUI thread: see MarkupChecker.
    auto checker = std::make_shared<MarkupChecker>();
    CheckThread().start([inbox = m_inbox, checker, text = std::move(snapshot), encoding, tabWidth, changes] {
        std::vector<MarkupProblem> problems = checker->Check(text, encoding, tabWidth);
        std::lock_guard<std::mutex> lock(inbox->lock);
        ProblemMarkers* owner = inbox->owner;
        if (!owner) return;
        QMetaObject::invokeMethod(
            owner,
            [owner, changes, problems = std::move(problems)]() mutable {
                owner->Receive(changes, std::move(problems));
            },
            Qt::QueuedConnection);
    });
}

void ProblemMarkers::Receive(std::uint64_t changes, std::vector<MarkupProblem> problems) {
    m_running = false;
    const bool asked = m_asked;
    m_asked = false;
    if (changes == m_changes) {
        m_problems = std::move(problems);
        m_columnUnknown.assign(m_problems.size(), false);
        m_visited.reset();
        m_hasResult = true;
        ShowMarkers();
    } else if (asked) {
        // Asked for, but the text changed while it ran: check the text as it is now.
        m_again = m_askAgain = true;
    }
    if (m_again) {
        m_again = false;
        m_asked = m_askAgain;
        m_askAgain = false;
        Start();
    }
    if (changes == m_changes) emit checked(asked);
}

void ProblemMarkers::ShowMarkers() {
    m_edit.markerDeleteAll(kErrorMarker);
    m_edit.markerDeleteAll(kWarningMarker);
    // One marker a line; a line with an error shows the error's. The problems come by line.
    for (std::size_t i = 0; i < m_problems.size();) {
        const std::size_t line = m_problems[i].line;
        bool error = false;
        for (; i < m_problems.size() && m_problems[i].line == line; ++i)
            error = error || m_problems[i].severity == ProblemSeverity::Error;
        m_edit.markerAdd(static_cast<int>(line - 1), error ? kErrorMarker : kWarningMarker);
    }
    m_edit.setMarginWidth(kMargin, m_problems.empty() ? 0 : kMarginWidth);
}

std::size_t ProblemMarkers::ErrorCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_problems.begin(), m_problems.end(),
                      [](const MarkupProblem& p) { return p.severity == ProblemSeverity::Error; }));
}

// Problems after the change move with the text; one inside deleted text goes to where it was.
// Lines move by the line breaks the change brought or took; a column stays right unless the
// problem lies on a line the change went through.
void ProblemMarkers::TextChanged(std::size_t position, int type, std::size_t length, long linesAdded) {
    ++m_changes;
    if (SettingIsOn(m_settings, settings::kCheckAsYouType)) m_pause->start();
    if (m_problems.empty()) return;
    const bool inserted = (type & QsciScintillaBase::SC_MOD_INSERTTEXT) != 0;
    const std::size_t editLine = m_text.LineFromPosition(position) + 1;
    const std::size_t touchedLines = editLine + static_cast<std::size_t>(std::max(0L, -linesAdded));
    auto first = std::lower_bound(m_problems.begin(), m_problems.end(), position,
                                  [](const MarkupProblem& p, std::size_t pos) { return p.offset < pos; });
    for (auto it = first; it != m_problems.end(); ++it) {
        const std::size_t index = static_cast<std::size_t>(it - m_problems.begin());
        if (!inserted && it->offset < position + length) {
            it->offset = position;
            it->line = editLine;
            m_columnUnknown[index] = true;
            continue;
        }
        it->offset = inserted ? it->offset + length : it->offset - length;
        if (it->line <= touchedLines) {
            it->line = editLine;
            m_columnUnknown[index] = true;
        } else {
            it->line = static_cast<std::size_t>(static_cast<long>(it->line) + linesAdded);
        }
    }
    m_moved->start();
}

const MarkupProblem& ProblemMarkers::Place(std::size_t index) {
    MarkupProblem& problem = m_problems[index];
    if (m_columnUnknown[index]) {
        const std::size_t offset = std::min(problem.offset, m_text.Length());
        const std::size_t line = m_text.LineFromPosition(offset);
        std::size_t lineStart = m_text.PositionFromLine(line);
        if (line == 0) lineStart = std::min(m_text.LowestPosition(), offset);
        const std::string_view bytes = m_text.RangeView(lineStart, offset);
        const int tabWidth = SettingValue(m_settings, settings::kTabWidth);
        problem.line = line + 1;
        problem.column = WalkColumns(bytes, 0, bytes.size(), 0, tabWidth, m_text.Encoding()).column + 1;
        m_columnUnknown[index] = false;
    }
    return problem;
}

const MarkupProblem& ProblemMarkers::GoTo(std::size_t index) {
    const MarkupProblem& problem = Place(index);
    m_text.SelectAndShow(problem.offset, problem.offset);
    m_visited = index;
    return problem;
}

std::optional<ProblemMarkers::Step> ProblemMarkers::Next(std::size_t position) const {
    if (m_problems.empty()) return std::nullopt;
    if (m_visited && *m_visited + 1 < m_problems.size() && m_problems[*m_visited].offset == position &&
        m_problems[*m_visited + 1].offset == position)
        return Step{*m_visited + 1, false};
    auto it = std::upper_bound(m_problems.begin(), m_problems.end(), position,
                               [](std::size_t pos, const MarkupProblem& p) { return pos < p.offset; });
    if (it == m_problems.end()) return Step{0, true};
    return Step{static_cast<std::size_t>(it - m_problems.begin()), false};
}

std::optional<ProblemMarkers::Step> ProblemMarkers::Previous(std::size_t position) const {
    if (m_problems.empty()) return std::nullopt;
    if (m_visited && *m_visited > 0 && *m_visited < m_problems.size() &&
        m_problems[*m_visited].offset == position && m_problems[*m_visited - 1].offset == position)
        return Step{*m_visited - 1, false};
    auto it = std::lower_bound(m_problems.begin(), m_problems.end(), position,
                               [](const MarkupProblem& p, std::size_t pos) { return p.offset < pos; });
    if (it == m_problems.begin()) return Step{m_problems.size() - 1, true};
    return Step{static_cast<std::size_t>(it - m_problems.begin()) - 1, false};
}

}  // namespace orvane
