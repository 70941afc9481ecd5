// A change of the whole text of a large document, its undo and its redo: times and peak memory.
//
// Usage: bigedit_bench FILE LABEL key|paste|replace [settled|busy]
// Opens FILE in Orvane ("settled", the default, first lets QScintilla finish its background
// wrapping and styling), then changes all of its text in one edit, as a user does:
//   key:     Select All, then a key typed: the whole text gives way to one letter.
//   paste:   Select All, then Paste of the document's own text (put on the clipboard beforehand).
//   replace: Replace All of a frequent word all through the text, as the Replace dialog does it.
// Then Undo, Redo and Undo again (back to the file's text), each through the command the menu
// runs. Every action is timed from its start to the end of the edit control's next paint
// ("handled" is when the command returned: the program could not answer until then), and the
// background work it caused (QScintilla's idle wrapping and styling) up to when it was quiet.
// Each case runs in a process of its own, so that the peak memory is that case's: the peak while
// opening ("open_peak_ratio"),
// and the peak of each action (the kernel's high-water mark reset before it), both from the memory
// before the file was opened, over the document's size.
// Prints "FIGURE bigedit.LABEL.CASE.<name> <value>" lines.
#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/qt/MainFrame.h"
#include "bench/BenchApplication.h"
#include "bench/BenchClock.h"
#include "bench/OrvaneSession.h"
#include "editor/TextModel.h"
#include "editor/TextSearch.h"
#include "resources/CommandIds.h"

using namespace orvane::bench;

namespace {

constexpr int kQuietMs = 300;
constexpr int kSettleTimeoutMs = 280000;

// The kernel's high-water mark of the resident set starts again from the current size.
void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

class BigEdit {
public:
    // before: the resident size before the file was opened, the base of every peak figure.
    BigEdit(BenchApplication& qapp, OrvaneSession& session, std::string prefix, double documentBytes,
            double before)
        : m_qapp(qapp),
          m_session(session),
          m_prefix(std::move(prefix)),
          m_bytes(documentBytes),
          m_before(before) {}

    void Figure(const std::string& name, double value) const {
        std::printf("FIGURE %s.%s %.3f\n", m_prefix.c_str(), name.c_str(), value);
        std::fflush(stdout);
    }

    // Times action up to the next paint, then lets the work it left behind end.
    void Time(const std::string& name, const std::function<void()>& action) {
        ResetPeakResident();
        const ActionFigures figures = m_session.TimeUntilPainted(action, 300000);
        if (!figures.painted) std::fprintf(stderr, "no paint after %s\n", name.c_str());
        m_qapp.ResetIdleFigures();
        const std::int64_t start = NowNs();
        if (!m_qapp.WaitForIdleWork(kQuietMs, kSettleTimeoutMs))
            std::fprintf(stderr, "the work after %s did not end\n", name.c_str());
        const double settled = Ms(NowNs() - start) - kQuietMs;
        Figure(name + "_handled_ms", figures.handledMs);
        Figure(name + "_ms", figures.paintMs);
        Figure(name + "_background_ms", Ms(m_qapp.IdleTotalNs()));
        Figure(name + "_longest_tick_ms", Ms(m_qapp.LongestIdleTickNs()));
        Figure(name + "_settled_ms", settled > 0 ? settled : 0);
        Figure(name + "_peak_ratio", (static_cast<double>(PeakResidentBytes()) - m_before) / m_bytes);
    }

    void Run(const std::string& what) {
        TextModel& text = m_session.Text();
        CMainFrame& frame = m_session.Frame();
        if (what == "paste") {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(text.TextView()));
            m_qapp.ProcessUntil([] { return false; }, 100);
        }
        const std::size_t length = text.Length();
        auto selectAll = [&] { text.SetSelection(0, text.Length(), true); };
        if (what == "key") {
            Time("edit", [&] {
                selectAll();
                m_session.SendKey(Qt::Key_X, "x");
            });
        } else if (what == "paste") {
            Time("edit", [&] {
                selectAll();
                frame.RunCommand(orvane::ID_EDIT_PASTE);
            });
        } else {
            orvane::TextSearch search(text);
            orvane::SearchQuery query;
            query.pattern = "the";
            Time("edit", [&] { search.ReplaceAll(query, "THE"); });
        }
        Figure("edited_length", static_cast<double>(text.Length()));
        Time("undo", [&] { frame.RunCommand(orvane::ID_EDIT_UNDO); });
        if (text.Length() != length) std::fprintf(stderr, "the undo did not give the text back\n");
        Time("redo", [&] { frame.RunCommand(orvane::ID_EDIT_REDO); });
        Time("undo_again", [&] { frame.RunCommand(orvane::ID_EDIT_UNDO); });
        if (text.Length() != length) std::fprintf(stderr, "the second undo did not give the text back\n");
    }

private:
    BenchApplication& m_qapp;
    OrvaneSession& m_session;
    std::string m_prefix;
    double m_bytes, m_before;
};

}  // namespace

int main(int argc, char** argv) {
    BenchApplication qapp(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s FILE LABEL key|paste|replace [settled|busy]\n", argv[0]);
        return 2;
    }
    const std::string what = argv[3];
    const std::string state = argc > 4 ? argv[4] : "settled";
    const double before = static_cast<double>(ResidentBytes());

    OrvaneSession session(qapp);
    const OpenFigures open = session.Open(argv[1]);
    if (!open.opened || open.paintMs < 0) {
        std::fprintf(stderr, "the file was not opened or not painted\n");
        return 1;
    }
    const double bytes = static_cast<double>(session.Text().Length());
    BigEdit bench(qapp, session, std::string("bigedit.") + argv[2] + "." + what, bytes, before);
    bench.Figure("open_ms", open.paintMs);
    if (state == "settled") {
        const std::int64_t start = NowNs();
        if (!qapp.WaitForIdleWork(kQuietMs, kSettleTimeoutMs))
            std::fprintf(stderr, "background work did not end\n");
        bench.Figure("open_settled_ms", Ms(NowNs() - start) - kQuietMs);
    }
    bench.Figure("open_peak_ratio", (static_cast<double>(PeakResidentBytes()) - before) / bytes);
    bench.Run(what);
    // The run's peak is the largest of the peak figures printed (each action's since its start).
    bench.Figure("rss_end_ratio", (static_cast<double>(ResidentBytes()) - before) / bytes);
    std::fflush(stdout);
    // Leave without asking to save the changed document.
    std::_Exit(0);
}
