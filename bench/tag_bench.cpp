// The tag logic in a large document: the matching-tag highlight after a caret move, and "</"
// completed as it is typed with the Close Tags setting on, both at the end of the text.
//
// Usage: tag_bench FILE LABEL [COUNT]
// Opens FILE in Orvane and lets QScintilla finish its background work.
//   caret_move: the caret set on a tag's name among the last tags of the text, then the highlight's
//               search run and the edit control painted. Each search reads up to 1 MB before the
//               caret, which the end of a large text always offers; the search alone is timed too.
//   slash: "<div>" put at the end of the text, then "<" and "/" typed with Close Tags on; the "/"
//          is timed, with the search for the innermost open element and the insertion of "div>".
// Each is timed from its start to the end of the edit control's next paint.
#include <Qsci/qsciscintilla.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/qt/QuenApp.h"
#include "bench/BenchApplication.h"
#include "bench/BenchClock.h"
#include "bench/OrvaneSession.h"
#include "bench/Stats.h"
#include "editor/TagMatching.h"
#include "editor/TextModel.h"
#include "editor/qt/TagHighlight.h"
#include "framework/Settings.h"
#include "resources/SettingsTable.h"

using namespace orvane::bench;

namespace {

constexpr int kPauseMs = 30;

// Positions inside the names of the last tags of the text, the last one last.
std::vector<std::size_t> NamesNearTheEnd(const TextModel& text, int count) {
    const std::size_t length = text.Length();
    const std::size_t start = length - std::min<std::size_t>(length, 256 * 1024);
    const std::string_view tail = text.RangeView(start, length);
    std::vector<std::size_t> positions;
    for (std::size_t i = tail.size(); i-- > 1 && static_cast<int>(positions.size()) < count;) {
        const char c = tail[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter && (tail[i - 1] == '<' || tail[i - 1] == '/'))
            positions.insert(positions.begin(), start + i + 1);
    }
    return positions;
}

void Report(const std::string& key, const std::vector<double>& painted, const std::vector<double>& handled) {
    std::printf("%s\n", ResultLine(key + ".latency_ms", Summarize(painted)).c_str());
    std::printf("%s\n", ResultLine(key + ".handled_ms", Summarize(handled)).c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    BenchApplication qapp(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FILE LABEL [COUNT]\n", argv[0]);
        return 2;
    }
    const int count = argc > 3 ? std::atoi(argv[3]) : 100;
    const std::string prefix = std::string("tags.") + argv[2];

    OrvaneSession session(qapp);
    const OpenFigures open = session.Open(argv[1]);
    if (!open.opened || open.paintMs < 0) {
        std::fprintf(stderr, "the file was not opened or not painted\n");
        return 1;
    }
    if (!qapp.WaitForIdleWork(500, 280000)) std::fprintf(stderr, "background work did not end\n");
    auto* highlight = session.Edit().findChild<orvane::TagHighlight*>();
    if (!highlight) {
        std::fprintf(stderr, "the edit control has no tag highlight\n");
        return 1;
    }
    TextModel& text = session.Text();
    auto pause = [&] { qapp.ProcessUntil([] { return false; }, kPauseMs); };

    std::vector<double> painted, handled, search;
    int matched = 0;
    for (std::size_t pos : NamesNearTheEnd(text, count)) {
        const ActionFigures figures = session.TimeUntilPainted([&] {
            text.SetSelection(pos, pos, false);
            const std::int64_t start = NowNs();
            highlight->UpdateNow();
            search.push_back(Ms(NowNs() - start));
        });
        painted.push_back(figures.paintMs);
        handled.push_back(figures.handledMs);
        matched += orvane::FindTagAt(text, pos, orvane::TagPlace::Name).matched;
        pause();
    }
    std::printf("INFO %s.caret_move: %zu caret moves, %d onto a tag with a match\n", prefix.c_str(),
                painted.size(), matched);
    Report(prefix + ".caret_move", painted, handled);
    std::printf("%s\n", ResultLine(prefix + ".caret_move.search_ms", Summarize(search)).c_str());

    session.App().GetSettings().SetValue(orvane::settings::kCloseTags, 1);
    painted.clear();
    handled.clear();
    for (int i = 0; i < count; ++i) {
        const std::size_t end = text.Length();
        text.ReplaceRange(end, end, "<div>");
        text.SetSelection(end + 5, end + 5, false);
        session.SendKey(Qt::Key_Less, "<");
        pause();
        const ActionFigures figures = session.TimeUntilPainted([&] { session.SendKey(Qt::Key_Slash, "/"); });
        painted.push_back(figures.paintMs);
        handled.push_back(figures.handledMs);
        pause();
    }
    Report(prefix + ".slash", painted, handled);
    // Leave without asking to save the changed document, and with the setting as it was.
    session.App().GetSettings().SetValue(orvane::settings::kCloseTags, 0);
    std::_Exit(0);
}
