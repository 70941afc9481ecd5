// Editing a large document: typing and snippets at the caret, and the first insertion after a jump.
//
// Usage: edit_bench typing|end|line|jump|complete FILE LABEL [settled|busy] [COUNT]
// Opens FILE in Orvane. "settled" first lets QScintilla finish its background wrapping and
// styling; "busy" starts right after the first paint, while that work still runs.
//   typing: real key presses (through the application's key filter to the edit control: lines of
//           text ended with Return) and the Bold snippet (CMainFrame::RunCommand), with the caret
//           at the end and in the middle.
//   end:    as typing, the keys at the end only (no snippets, nor the middle): the cost of a key
//           where a typist adds to a large document, compared with settings (the recovery journal
//           on or off) through the profile.
//   line:   as typing, without Return (nor End and Return between the snippets): the caret stays on
//           the line it started on, for a document that is one long line. Then, at each place,
//           caret moves: Left and Right in turn, clicks in the text near the caret, and Home and
//           End in turn (the line's start and end, last: the caret leaves its place).
//   jump:   the caret set at random positions through the text model, then one Bold snippet.
//   complete: at the end of the text, after "<", inside "<input " and after "&" (the longest list,
//           every character reference), Ctrl+Space through the key filter, timed up to the end of
//           the first exposure of the list's window (painted and flushed); Escape closes it.
// Every action is timed from its start to the end of the edit control's next paint. Then the event
// loop runs on: for 30 ms after a key or snippet, as between the keys of a fast typist; after a
// jump in a settled document, until the background work it caused is done, so that each jump
// starts from a document at rest. The stall is the longest single idle tick of QScintilla in that
// time (what a key arriving then would wait for), the background the sum of them.
// ORVANE_BENCH_VERBOSE=1 also prints the figures of every action ("SAMPLE ..." lines).
#include <Qsci/qsciscintilla.h>

#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/qt/MainFrame.h"
#include "bench/BenchApplication.h"
#include "bench/BenchClock.h"
#include "bench/OrvaneSession.h"
#include "bench/Stats.h"
#include "editor/TextModel.h"
#include "resources/CommandIds.h"

using namespace orvane::bench;

namespace {

constexpr int kPauseMs = 30;

struct Series {
    std::vector<double> latency, handled, stall, background, select;
};

class EditBench {
public:
    EditBench(BenchApplication& qapp, OrvaneSession& session, std::string prefix, bool settleBetweenJumps)
        : m_qapp(qapp),
          m_session(session),
          m_prefix(std::move(prefix)),
          m_settleBetweenJumps(settleBetweenJumps) {}

    std::size_t Length() const {
        return static_cast<std::size_t>(m_session.Edit().SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    }

    // A position that does not split a CRLF pair.
    std::size_t NotInsideLineEnd(std::size_t pos) const {
        QsciScintilla& edit = m_session.Edit();
        if (pos > 0 && pos < Length() &&
            edit.SendScintilla(QsciScintillaBase::SCI_GETCHARAT, pos - 1) == '\r')
            ++pos;
        return pos;
    }

    // Moves the caret (untimed) and lets the move's own repaint and work pass.
    void PlaceCaret(std::size_t pos) {
        m_session.TimeUntilPainted([&] { m_session.Text().SetSelection(pos, pos, false); });
        Pause();
    }

    // A pause of event processing: kPauseMs, or until the background work is done when settle.
    void Pause(bool settle = false) {
        if (settle)
            m_qapp.WaitForIdleWork(100, 60000);
        else
            m_qapp.ProcessUntil([] { return false; }, kPauseMs);
    }

    // Times action up to the next paint, then pauses. The stall is the longest idle tick of
    // QScintilla from the action's start to the pause's end: a key arriving then waits that long.
    void Time(Series& series, const std::function<void()>& action, bool settle = false) {
        m_qapp.ResetIdleFigures();
        const ActionFigures figures = m_session.TimeUntilPainted(action);
        if (!figures.painted) std::fprintf(stderr, "no paint after an action\n");
        Pause(settle);
        series.latency.push_back(figures.paintMs);
        series.handled.push_back(figures.handledMs);
        series.stall.push_back(Ms(m_qapp.LongestIdleTickNs()));
        series.background.push_back(Ms(m_qapp.IdleTotalNs()));
    }

    // With ORVANE_BENCH_VERBOSE, the figures of the latest action of a series.
    void Sample(const std::string& name, int index, const Series& series) const {
        if (!m_verbose) return;
        std::printf("SAMPLE %s.%s %d: handled %.3f painted %.3f stall %.3f background %.3f\n",
                    m_prefix.c_str(), name.c_str(), index, series.handled.back(), series.latency.back(),
                    series.stall.back(), series.background.back());
    }

    void Report(const std::string& name, const Series& series) const {
        const std::string key = m_prefix + "." + name;
        std::printf("%s\n", ResultLine(key + ".latency_ms", Summarize(series.latency)).c_str());
        std::printf("%s\n", ResultLine(key + ".handled_ms", Summarize(series.handled)).c_str());
        std::printf("%s\n", ResultLine(key + ".stall_ms", Summarize(series.stall)).c_str());
        std::printf("%s\n", ResultLine(key + ".background_ms", Summarize(series.background)).c_str());
        if (!series.select.empty())
            std::printf("%s\n", ResultLine(key + ".select_ms", Summarize(series.select)).c_str());
        std::fflush(stdout);
    }

    // Keys as a typist types them: lines of letters and blanks ended with Return, every key timed.
    // Snippets: Bold after Bold, and every eighth time (untimed) End and Return, so that the lines
    // keep the length of ordinary lines. Without returns, a blank takes the place of each Return and
    // the snippets follow each other on the caret's line.
    void Typing(int count, bool returns, bool endOnly = false) {
        static const char kText[] = "the quick brown fox jumps over the lazy dog and types on and ";
        auto typeKeys = [&](const std::string& where) {
            Series keys;
            for (int i = 0; i < count; ++i) {
                const char c = kText[i % (sizeof kText - 1)];
                const char text[2] = {c, 0};
                if (returns && i % 60 == 59)
                    Time(keys, [&] { m_session.SendKey(Qt::Key_Return, "\r"); });
                else if (c == ' ')
                    Time(keys, [&] { m_session.SendKey(Qt::Key_Space, text); });
                else
                    Time(keys, [&] { m_session.SendKey(Qt::Key_A + (c - 'a'), text); });
                Sample("key_" + where, i, keys);
            }
            Report("key_" + where, keys);
            if (endOnly) return;
            Series snippets;
            for (int i = 0; i < count / 2; ++i) {
                Time(snippets, [&] { m_session.Frame().RunCommand(orvane::ID_BOLD); });
                Sample("bold_" + where, i, snippets);
                if (returns && i % 8 == 7) {
                    m_session.SendKey(Qt::Key_End);
                    m_session.SendKey(Qt::Key_Return, "\r");
                    Pause();
                }
            }
            Report("bold_" + where, snippets);
            if (!returns) Moves(where, count);
        };
        PlaceCaret(Length());
        typeKeys("end");
        if (endOnly) return;
        PlaceCaret(NotInsideLineEnd(Length() / 2));
        typeKeys("middle");
    }

    // Caret moves within a long line: Left and Right in turn; a click on a point two cells left of
    // the caret and one on the caret in turn (the caret stays where it was); Home and End in turn.
    void Moves(const std::string& where, int count) {
        QsciScintilla& edit = m_session.Edit();
        Series moves;
        for (int i = 0; i < count; ++i) {
            Time(moves, [&] { m_session.SendKey(i % 2 ? Qt::Key_Right : Qt::Key_Left); });
            Sample("move_" + where, i, moves);
        }
        Report("move_" + where, moves);
        const long caret = edit.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        const int x = int(edit.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, caret));
        const int y = int(edit.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, caret));
        const int cell = int(edit.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, 32, "x"));
        const int height = int(edit.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0));
        Series clicks;
        for (int i = 0; i < count / 2; ++i) {
            const QPointF point(i % 2 ? x + 1 : std::max(1, x - 2 * cell + 1), y + height / 2);
            Time(clicks, [&] { Click(point); });
            Sample("click_" + where, i, clicks);
            // A second click soon after would be a double click, which selects a word.
            m_qapp.ProcessUntil([] { return false; }, QApplication::doubleClickInterval() + 20);
        }
        Report("click_" + where, clicks);
        Series homeEnd;
        for (int i = 0; i < count / 4; ++i) {
            Time(homeEnd, [&] { m_session.SendKey(i % 2 ? Qt::Key_End : Qt::Key_Home); });
            Sample("home_end_" + where, i, homeEnd);
        }
        Report("home_end_" + where, homeEnd);
    }

    // A left click at a point of the edit control's viewport.
    void Click(const QPointF& point) const {
        QWidget* viewport = m_session.Edit().viewport();
        const QPointF global = viewport->mapToGlobal(point);
        QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QApplication::sendEvent(viewport, &release);
    }

    void TypeUntimed(const char* text) {
        for (const char* c = text; *c; ++c) {
            const char one[2] = {*c, 0};
            m_session.SendKey(*c == '\r' ? Qt::Key_Return : Qt::Key_unknown, one);
        }
        Pause();
    }

    // Ctrl+Space after each text typed at the end, up to the list's window painted on the screen.
    void Complete(int count) {
        struct Where {
            const char* name;
            const char* typed;
        };
        constexpr Where kWheres[] = {{"elements", "\r<"}, {"attributes", "\r<input "}, {"references", "\r&"}};
        m_qapp.WatchPaintsOfClass("QsciSciListBox");
        PlaceCaret(Length());
        for (const Where& where : kWheres) {
            Series lists;
            for (int i = 0; i < count; ++i) {
                TypeUntimed(where.typed);
                const int before = m_qapp.ExposuresHandledOfClass().count;
                const std::int64_t start = NowNs();
                m_session.SendKey(Qt::Key_Space, nullptr, Qt::ControlModifier);
                const double handled = Ms(NowNs() - start);
                const bool shown = m_qapp.ProcessUntil(
                    [&] { return m_qapp.ExposuresHandledOfClass().count > before; }, 5000);
                if (!shown) {
                    const std::size_t end = Length();
                    std::fprintf(
                        stderr, "no list shown for %s (active %d, text before the caret \"%s\")\n",
                        where.name, int(m_session.Edit().SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE)),
                        std::string(m_session.Text().RangeView(end > 20 ? end - 20 : 0, end)).c_str());
                }
                lists.handled.push_back(handled);
                lists.latency.push_back(shown ? Ms(m_qapp.ExposuresHandledOfClass().lastEndNs - start) : -1);
                if (m_verbose)
                    std::printf("SAMPLE %s.list_%s %d: handled %.3f shown %.3f\n", m_prefix.c_str(),
                                where.name, i, lists.handled.back(), lists.latency.back());
                m_session.SendKey(Qt::Key_Escape);
                // What was typed goes again, so that each list starts from the same text.
                for (const char* c = where.typed; *c; ++c) m_session.SendKey(Qt::Key_Backspace);
                Pause();
            }
            const std::string key = m_prefix + ".list_" + where.name;
            std::printf("%s\n", ResultLine(key + ".shown_ms", Summarize(lists.latency)).c_str());
            std::printf("%s\n", ResultLine(key + ".handled_ms", Summarize(lists.handled)).c_str());
            std::fflush(stdout);
        }
    }

    void Jump(int count) {
        std::mt19937_64 random(12345);
        Series jumps;
        for (int i = 0; i < count; ++i) {
            const std::size_t pos =
                NotInsideLineEnd(std::uniform_int_distribution<std::size_t>(0, Length())(random));
            double selectMs = 0;
            Time(
                jumps,
                [&] {
                    const std::int64_t start = NowNs();
                    m_session.Text().SetSelection(pos, pos, false);
                    selectMs = Ms(NowNs() - start);
                    m_session.Frame().RunCommand(orvane::ID_BOLD);
                },
                m_settleBetweenJumps);
            jumps.select.push_back(selectMs);
            if (m_verbose)
                std::printf("SAMPLE %s jump to %zu: select %.3f\n", m_prefix.c_str(), pos, selectMs);
            Sample("jump_bold", i, jumps);
        }
        Report("jump_bold", jumps);
    }

private:
    BenchApplication& m_qapp;
    OrvaneSession& m_session;
    std::string m_prefix;
    bool m_settleBetweenJumps;
    bool m_verbose = qEnvironmentVariableIsSet("ORVANE_BENCH_VERBOSE");
};

}  // namespace

int main(int argc, char** argv) {
    BenchApplication qapp(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s typing|end|line|jump|complete FILE LABEL [settled|busy] [COUNT]\n",
                     argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    const std::string state = argc > 4 ? argv[4] : "settled";
    const int count = argc > 5 ? std::atoi(argv[5]) : (mode == "jump" ? 40 : 200);

    OrvaneSession session(qapp);
    const OpenFigures open = session.Open(argv[2]);
    if (!open.opened || open.paintMs < 0) {
        std::fprintf(stderr, "the file was not opened or not painted\n");
        return 1;
    }
    if (state == "settled") {
        const std::int64_t start = NowNs();
        if (!qapp.WaitForIdleWork(500, 280000)) std::fprintf(stderr, "background work did not end\n");
        std::printf("INFO %s.%s settled after %.0f ms\n", mode.c_str(), argv[3], Ms(NowNs() - start));
    }
    EditBench bench(qapp, session, mode + "." + argv[3] + "." + state, state == "settled");
    if (mode == "typing" || mode == "line" || mode == "end")
        bench.Typing(count, mode != "line", mode == "end");
    else if (mode == "complete")
        bench.Complete(count);
    else
        bench.Jump(count);
    // Leave without asking to save the changed document.
    std::fflush(stdout);
    std::_Exit(0);
}
