// The live preview: from the last key to the updated page painted, memory of the pane, and the
// latency of keys typed into the source while the pane is open.
//
// Usage: preview_bench [COUNT]   (the engine's module: ORVANE_PREVIEW_PLUGIN, or beside the program)
// Opens a 100 KB page in Orvane and shows View > Live Preview. COUNT times: one key typed into the
// source at the end of a paragraph, then the event loop runs until the pane has shown a page that
// holds that key's text, timed from the key to the pane's "updated" (loaded, scrolled and painted);
// each round starts when the pane is at rest. Then 200 keys at a typist's pace (one per 30 ms) with
// the pane updating behind them, each timed up to the edit control's next paint. Memory: this
// process's resident set before and after the pane was shown, and the engine's own processes (the
// children of this one) with the pane open.
#include <dirent.h>
#include <unistd.h>

#include <QMetaObject>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/qt/LivePreview.h"
#include "app/qt/MainFrame.h"
#include "bench/BenchApplication.h"
#include "bench/BenchClock.h"
#include "bench/OrvaneSession.h"
#include "bench/Stats.h"
#include "editor/TextModel.h"
#include "framework/qt/PreviewEngine.h"
#include "resources/CommandIds.h"

using namespace orvane::bench;

namespace {

// A page of about `bytes` bytes: headings, paragraphs with inline markup, a list and a table.
std::string Page(std::size_t bytes) {
    std::string page =
        "<!DOCTYPE html>\n<html><head><meta charset=utf-8><title>Bench</title>\n"
        "<style>body{font-family:sans-serif} td{border:1px solid #ccc}</style></head><body>\n";
    for (int section = 0; page.size() < bytes; ++section) {
        page += "<h2>Section " + std::to_string(section) + "</h2>\n";
        for (int p = 0; p < 8; ++p)
            page += "<p>Some <b>bold</b> and <i>italic</i> text with a <a href=\"#s" +
                    std::to_string(section) +
                    "\">link</a>, enough words to wrap across the width of the pane.</p>\n";
        page +=
            "<ul><li>one</li><li>two</li><li>three</li></ul>\n<table><tr><td>a</td><td>b</td></tr></table>\n";
    }
    return page + "<p id=last>end</p>\n</body></html>\n";
}

// The resident set of every process whose parent is `parent`, and of their children.
std::int64_t ChildrenResidentBytes(pid_t parent) {
    std::int64_t total = 0;
    DIR* proc = opendir("/proc");
    if (!proc) return -1;
    std::vector<pid_t> children;
    while (dirent* entry = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0) continue;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        const auto close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        char state;
        pid_t ppid = 0;
        rest >> state >> ppid;
        if (ppid == parent) children.push_back(pid);
    }
    closedir(proc);
    for (pid_t child : children) {
        std::ifstream status("/proc/" + std::to_string(child) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmRSS:", 0) == 0) total += std::atoll(line.c_str() + 6) * 1024;
        total += ChildrenResidentBytes(child);
    }
    return total;
}

double MiB(std::int64_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    BenchApplication qapp(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 40;
    const std::string path =
        (std::getenv("TMPDIR") ? std::string(std::getenv("TMPDIR")) : std::string("/tmp")) +
        "/orvane-preview-bench-" + std::to_string(::getpid()) + ".htm";
    const std::string page = Page(100 * 1024);
    {
        std::ofstream out(path, std::ios::binary);
        out << page;
    }
    OrvaneSession session(qapp);
    if (!session.Open(path).opened) {
        std::fprintf(stderr, "the page was not opened\n");
        return 1;
    }
    qapp.WaitForIdleWork(100, 30000);
    const std::int64_t rssBefore = ResidentBytes();
    orvane::LivePreview& pane = session.Frame().LivePreviewPane();
    int updates = 0;
    QObject::connect(&pane, &orvane::LivePreview::updated, [&] { ++updates; });
    session.Frame().RunCommand(orvane::ID_VIEW_LIVE_PREVIEW);
    if (!pane.Surface()) {
        std::fprintf(stderr, "the engine could not be loaded\n");
        return 1;
    }
    // The page holds `marker`: asked of the engine, answered through the event loop.
    auto pageHolds = [&](const std::string& marker) {
        bool done = false, holds = false;
        pane.Surface()->RunIsolatedScript(QStringLiteral("document.getElementById('last').textContent"),
                                          [&](const QVariant& v) {
                                              holds = v.toString().toStdString() == marker;
                                              done = true;
                                          });
        qapp.ProcessUntil([&] { return done; }, 10000);
        return holds;
    };
    if (!qapp.ProcessUntil([&] { return updates > 0; }, 60000) || !pageHolds("end")) {
        std::fprintf(stderr, "the pane showed no page\n");
        return 1;
    }
    qapp.ProcessUntil([] { return false; }, 500);
    const std::int64_t rssShown = ResidentBytes();
    const std::int64_t engine = ChildrenResidentBytes(::getpid());

    TextModel& text = session.Text();
    const std::size_t at = text.TextView().find("end</p>") + 3;
    std::vector<double> painted;
    std::string marker = "end";
    for (int i = 0; i < count; ++i) {
        text.SetSelection(at + marker.size() - 3, at + marker.size() - 3, true);
        qapp.ProcessUntil([] { return false; }, 50);
        const char c = static_cast<char>('a' + i % 26);
        marker += c;
        const char key[2] = {c, 0};
        const int before = updates;
        const std::int64_t start = NowNs();
        session.SendKey(Qt::Key_A + (c - 'a'), key);
        std::int64_t end = -1;
        // The first update whose page holds the key's text.
        for (int seen = before; end < 0;) {
            if (!qapp.ProcessUntil([&] { return updates > seen; }, 10000)) break;
            const std::int64_t shown = NowNs();
            seen = updates;
            if (pageHolds(marker)) end = shown;
        }
        if (end < 0) {
            std::fprintf(stderr, "the key's text never showed in the pane\n");
            return 1;
        }
        painted.push_back(Ms(end - start));
        qapp.ProcessUntil([] { return false; }, 200);
    }
    std::printf("%s\n", ResultLine("preview.100kb.key_to_painted_ms", Summarize(painted)).c_str());

    std::vector<double> keys;
    for (int i = 0; i < 200; ++i) {
        const char c = static_cast<char>('a' + i % 26);
        const char key[2] = {c, 0};
        keys.push_back(
            session.TimeUntilPainted([&] { session.SendKey(Qt::Key_A + (c - 'a'), key); }).paintMs);
        qapp.ProcessUntil([] { return false; }, 30);
    }
    std::printf("%s\n", ResultLine("preview.100kb.key_latency_ms", Summarize(keys)).c_str());
    std::printf("FIGURE preview.100kb.program_rss_before_mib %.1f\n", MiB(rssBefore));
    std::printf("FIGURE preview.100kb.program_rss_shown_mib %.1f\n", MiB(rssShown));
    std::printf("FIGURE preview.100kb.engine_processes_rss_mib %.1f\n", MiB(engine));
    std::fflush(stdout);
    std::remove(path.c_str());
    return 0;
}
