// Replace All in a large document, from the call to the edit control's next paint.
//
// Usage: search_bench FILE LABEL [RUNS]     (default 3 runs)
// Opens FILE in Orvane and lets QScintilla finish its background wrapping and styling. Then, RUNS
// times each, replaces every match of a few searches in the document window's text model, as the
// Replace dialog's Replace All does: a frequent word in any case, the same with match case, and a
// regular expression with a group in the replacement. Each run is undone (one step) before the
// next, so every run starts from the file's text. Prints "FIGURE search.LABEL.<case>_ms <value>"
// lines (medians, from the call to the next paint), the number of replacements, and RESULT lines
// with the spread of each series. Last, the time a search that finds nothing takes through the
// whole text, plain and regular, forwards from the start and backwards from the end.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchClock.h"
#include "bench/OrvaneSession.h"
#include "bench/Stats.h"
#include "editor/TextModel.h"
#include "editor/TextSearch.h"

using namespace orvane::bench;

namespace {

struct Case {
    const char* name;
    const char* pattern;
    const char* replacement;
    bool matchCase;
    bool regularExpression;
};

constexpr Case kCases[] = {
    {"word_any_case", "the", "THE", false, false},
    {"word_match_case", "text", "words", true, false},
    {"regex_groups", "<(/?)B>", "<\\1STRONG>", true, true},
};

}  // namespace

int main(int argc, char** argv) {
    BenchApplication qapp(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FILE LABEL [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1], label = argv[2];
    const int runs = argc > 3 ? std::atoi(argv[3]) : 3;

    OrvaneSession session(qapp);
    if (!session.Open(path).opened) {
        std::fprintf(stderr, "%s was not opened\n", path.c_str());
        return 1;
    }
    qapp.WaitForIdleWork(200, 300000);
    TextModel& text = session.Text();
    orvane::TextSearch search(text);

    for (const Case& c : kCases) {
        orvane::SearchQuery query;
        query.pattern = c.pattern;
        query.matchCase = c.matchCase;
        query.regularExpression = c.regularExpression;
        std::vector<double> call, painted;
        std::size_t count = 0;
        for (int run = 0; run < runs; ++run) {
            orvane::ReplaceAllResult result;
            const ActionFigures figures =
                session.TimeUntilPainted([&] { result = search.ReplaceAll(query, c.replacement); });
            call.push_back(figures.handledMs);
            painted.push_back(figures.painted ? figures.paintMs : -1);
            count = result.count;
            // Back to the file's text, and the background work of that settled, for the next run.
            text.Undo();
            qapp.WaitForIdleWork(200, 300000);
        }
        const std::string key = "search." + label + "." + c.name;
        std::printf("FIGURE %s_ms %.3f\n", key.c_str(), Summarize(painted).median);
        std::printf("FIGURE %s_call_ms %.3f\n", key.c_str(), Summarize(call).median);
        std::printf("FIGURE %s_count %zu\n", key.c_str(), count);
        std::printf("%s\n", ResultLine(key + "_ms", Summarize(painted)).c_str());
    }
    // A search through the whole text that finds nothing, each way: what a miss costs.
    for (const bool backwards : {false, true}) {
        for (const bool regularExpression : {false, true}) {
            orvane::SearchQuery query;
            query.pattern = regularExpression ? "zq[0-9]x" : "zqjx";
            query.regularExpression = regularExpression;
            query.backwards = backwards;
            std::vector<double> times;
            for (int run = 0; run < runs; ++run) {
                const std::size_t end = text.Length();
                text.SetSelection(backwards ? end : 0, backwards ? end : 0, true);
                const std::int64_t start = NowNs();
                search.FindNext(query);
                times.push_back(Ms(NowNs() - start));
            }
            const std::string key = "search." + label + ".miss_" + (regularExpression ? "regex" : "text") +
                                    "_" + (backwards ? "backwards" : "forwards");
            std::printf("FIGURE %s_ms %.3f\n", key.c_str(), Summarize(times).median);
        }
    }
    return 0;
}
