// Jumps far into a large document while the background work of opening it runs, and that work after an edit.
//
// Usage: jump_bench jumps|edits|settle FILE LABEL [COUNT]
//   jumps:  opens FILE, then at moments after its first paint (0, 100, 250, 500 ms, 1, 1.5, 2, 3, 5,
//           8 s, then settled) jumps far into it: Ctrl+End through the application's key filter,
//           Go to Line to the middle and to the last line (what the dialog's OK does), and the
//           vertical scroll bar's value set to 70 % (a drag of its thumb), each timed from the action
//           to the end of the edit control's next paint; Ctrl+Home (untimed) goes back between them.
//   edits:  opens FILE, lets the background work end, then COUNT times (default 10) types a key, a
//           Bold snippet and a Return in the middle of the text and times the background work each
//           causes: the idle ticks of QScintilla until they have been quiet for 100 ms.
//   settle: opens FILE and times the background work up to its last idle tick (CPU quiet).
// Prints RESULT lines (run-benchmarks.sh reads them) and, with ORVANE_BENCH_VERBOSE=1, a SAMPLE line
// for every action.
#include <Qsci/qsciscintilla.h>

#include <QScrollBar>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/qt/DocManager.h"
#include "app/qt/MainFrame.h"
#include "app/qt/QuenApp.h"
#include "bench/BenchApplication.h"
#include "bench/BenchClock.h"
#include "bench/OrvaneSession.h"
#include "bench/Stats.h"
#include "editor/LineNavigation.h"
#include "editor/TextModel.h"
#include "resources/CommandIds.h"

using namespace orvane::bench;

namespace {

constexpr int kMomentsMs[] = {0, 100, 250, 500, 1000, 1500, 2000, 3000, 5000, 8000};

class JumpBench {
public:
    JumpBench(BenchApplication& qapp, OrvaneSession& session, std::string label)
        : m_qapp(qapp), m_session(session), m_label(std::move(label)) {}

    void Print(const std::string& name, const std::vector<double>& samples) const {
        std::printf("%s\n", ResultLine("jump." + m_label + "." + name, Summarize(samples)).c_str());
        std::fflush(stdout);
    }

    void Sample(const char* what, double value, const char* unit = "painted") const {
        if (m_verbose)
            std::printf("SAMPLE jump.%s.%s at %.0f ms: %s %.3f\n", m_label.c_str(), what,
                        Ms(NowNs() - m_openNs), unit, value);
    }

    bool Open(const std::string& path) {
        m_openNs = NowNs();
        const OpenFigures open = m_session.Open(path);
        return open.opened && open.paintMs >= 0;
    }

    double Timed(const std::function<void()>& action) {
        const ActionFigures figures = m_session.TimeUntilPainted(action);
        return figures.painted ? figures.paintMs : -1;
    }

    void BackToTop() {
        Timed([&] { m_session.SendKey(Qt::Key_Home, nullptr, Qt::ControlModifier); });
    }

    void Jumps(const std::string& path) {
        struct Kind {
            const char* name;
            std::function<void()> action;
            std::vector<double> busy;
            double settled = -1;
        };
        TextModel* text = nullptr;
        std::vector<Kind> kinds;
        kinds.push_back(
            {"ctrl_end", [&] { m_session.SendKey(Qt::Key_End, nullptr, Qt::ControlModifier); }, {}});
        kinds.push_back({"goto_middle", [&] { orvane::GoToLineNumber(*text, text->LineCount() / 2); }, {}});
        kinds.push_back({"goto_end", [&] { orvane::GoToLineNumber(*text, text->LineCount()); }, {}});
        kinds.push_back({"scroll_70",
                         [&] {
                             QScrollBar* bar = m_session.Edit().verticalScrollBar();
                             bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) * 7 / 10);
                         },
                         {}});
        // One opening for each kind of jump, so that each meets the background work from its start.
        for (Kind& kind : kinds) {
            if (!Open(path)) {
                std::fprintf(stderr, "the file was not opened or not painted\n");
                std::_Exit(1);
            }
            text = &m_session.Text();
            for (const int moment : kMomentsMs) {
                m_qapp.ProcessUntil([&] { return Ms(NowNs() - m_openNs) >= moment; }, 60000, 5);
                const double ms = Timed(kind.action);
                kind.busy.push_back(ms);
                Sample(kind.name, ms);
                BackToTop();
            }
            m_qapp.WaitForIdleWork(200, 280000);
            kind.settled = Timed(kind.action);
            Sample(kind.name, kind.settled, "settled, painted");
            m_session.App().Documents().CloseAllDocuments();
            m_qapp.ProcessUntil([] { return false; }, 50);
        }
        std::vector<double> all;
        for (const Kind& kind : kinds) {
            Print(std::string(kind.name) + ".busy_ms", kind.busy);
            Print(std::string(kind.name) + ".settled_ms", {kind.settled});
            all.insert(all.end(), kind.busy.begin(), kind.busy.end());
            all.push_back(kind.settled);
        }
        Print("any.paint_ms", all);
    }

    // The idle work after one action, up to 100 ms of quiet: its wall time and the sum of the ticks.
    void Background(const std::function<void()>& action, std::vector<double>& wall, std::vector<double>& work,
                    const char* what) {
        m_qapp.ResetIdleFigures();
        const std::int64_t start = NowNs();
        m_session.TimeUntilPainted(action);
        m_qapp.WaitForIdleWork(100, 120000);
        const std::int64_t last = m_qapp.LastIdleTickEndNs();
        wall.push_back(last > start ? Ms(last - start) : 0);
        work.push_back(Ms(m_qapp.IdleTotalNs()));
        Sample(what, work.back(), "idle work");
    }

    void Edits(const std::string& path, int count) {
        if (!Open(path)) std::_Exit(1);
        m_qapp.WaitForIdleWork(500, 280000);
        TextModel& text = m_session.Text();
        std::size_t middle = text.PositionFromLine(text.LineCount() / 2);
        std::vector<double> wall, work;
        for (int i = 0; i < count; ++i) {
            text.SetSelection(middle, middle, false);
            m_qapp.WaitForIdleWork(100, 60000);
            Background([&] { m_session.SendKey(Qt::Key_A, "a"); }, wall, work, "key");
            Background([&] { m_session.Frame().RunCommand(orvane::ID_BOLD); }, wall, work, "bold");
            Background([&] { m_session.SendKey(Qt::Key_Return, "\r"); }, wall, work, "return");
            middle += 1000;
        }
        Print("edit_middle.background_wall_ms", wall);
        Print("edit_middle.background_work_ms", work);
    }

    void Settle(const std::string& path) {
        m_qapp.ResetIdleFigures();
        if (!Open(path)) std::_Exit(1);
        const bool quiet = m_qapp.WaitForIdleWork(500, 280000);
        Print("settle.quiet_ms", {quiet ? Ms(m_qapp.LastIdleTickEndNs() - m_openNs) : -1});
        Print("settle.idle_work_ms", {Ms(m_qapp.IdleTotalNs())});
        Print("settle.longest_tick_ms", {Ms(m_qapp.LongestIdleTickNs())});
    }

private:
    BenchApplication& m_qapp;
    OrvaneSession& m_session;
    std::string m_label;
    std::int64_t m_openNs = 0;
    bool m_verbose = qEnvironmentVariableIsSet("ORVANE_BENCH_VERBOSE");
};

}  // namespace

int main(int argc, char** argv) {
    BenchApplication qapp(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s jumps|edits|settle FILE LABEL [COUNT]\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    OrvaneSession session(qapp);
    JumpBench bench(qapp, session, argv[3]);
    if (mode == "jumps")
        bench.Jumps(argv[2]);
    else if (mode == "edits")
        bench.Edits(argv[2], argc > 4 ? std::atoi(argv[4]) : 10);
    else
        bench.Settle(argv[2]);
    // Leave without asking to save the changed document.
    std::fflush(stdout);
    std::_Exit(0);
}
