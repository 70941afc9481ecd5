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
// whole text, plain (any case, match case, whole word) and regular (with a literal in it, and sets
// only), forwards from the start and backwards from the end.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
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

// Searches that find nothing in the generated pages: plain text each way (any case, match case,
// whole word), and regular expressions with and without a literal run to look for first.
struct Miss {
    const char* name;
    const char* pattern;
    bool matchCase;
    bool wholeWord;
    bool regularExpression;
};

constexpr Miss kMisses[] = {
    {"text", "zqjx", false, false, false},
    {"text_match_case", "zqjx", true, false, false},
    {"text_whole_word", "zqjx", false, true, false},
    {"regex", "zq[0-9]x", false, false, true},
    {"regex_classes", "[0-9][a-z][0-9][a-z]", true, false, true},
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
    const std::size_t original = std::hash<std::string_view>{}(text.TextView());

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
            // Back to the file's text, and the background work of that settled, for the next run;
            // the first run also checks that Redo gives the replaced text back.
            const std::size_t replaced = std::hash<std::string_view>{}(text.TextView());
            text.Undo();
            if (run == 0) {
                text.Redo();
                if (std::hash<std::string_view>{}(text.TextView()) != replaced)
                    std::fprintf(stderr, "%s: Redo did not give back the replaced text\n", c.name);
                text.Undo();
            }
            if (std::hash<std::string_view>{}(text.TextView()) != original)
                std::fprintf(stderr, "%s: Undo did not give back the file's text\n", c.name);
            qapp.WaitForIdleWork(200, 300000);
        }
        const std::string key = "search." + label + "." + c.name;
        std::printf("FIGURE %s_ms %.3f\n", key.c_str(), Summarize(painted).median);
        std::printf("FIGURE %s_call_ms %.3f\n", key.c_str(), Summarize(call).median);
        std::printf("FIGURE %s_count %zu\n", key.c_str(), count);
        std::printf("%s\n", ResultLine(key + "_ms", Summarize(painted)).c_str());
    }
    // A search through the whole text that finds nothing, each way: what a miss costs.
    for (const Miss& miss : kMisses) {
        for (const bool backwards : {false, true}) {
            orvane::SearchQuery query;
            query.pattern = miss.pattern;
            query.matchCase = miss.matchCase;
            query.wholeWord = miss.wholeWord;
            query.regularExpression = miss.regularExpression;
            query.backwards = backwards;
            std::vector<double> times;
            // Each series from a settled control, whatever the series before it left to do.
            qapp.WaitForIdleWork(200, 300000);
            for (int run = 0; run < runs; ++run) {
                const std::size_t end = text.Length();
                text.SetSelection(backwards ? end : 0, backwards ? end : 0, true);
                const std::int64_t start = NowNs();
                const orvane::FindResult found = search.FindNext(query);
                times.push_back(Ms(NowNs() - start));
                if (found.outcome != orvane::FindOutcome::NotFound)
                    std::fprintf(stderr, "the miss \"%s\" found something\n", miss.pattern);
            }
            const std::string key =
                "search." + label + ".miss_" + miss.name + "_" + (backwards ? "backwards" : "forwards");
            std::printf("FIGURE %s_ms %.3f\n", key.c_str(), Summarize(times).median);
        }
    }
    return 0;
}
