// Tests of command routing: which link decides a command's state, which link runs it, and when nothing runs.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/CommandRouter.h"
#include "framework/CommandTarget.h"

namespace orvane {
namespace {

// A link that knows some ids: with a handler, with an enabling handler, or both. It logs every id it runs.
class Link : public CommandTarget {
public:
    struct Entry {
        // With false, ExecuteCommand declines the id although QueryCommand still claims it, so one
        // link can decide the state while a later one does the work.
        bool handler = true;
        std::optional<CommandState> update;  // nothing: no enabling handler, the id is enabled
    };

    // The log is kept by reference and must outlive the link. The links of a route share one log,
    // so it shows who ran and in what order.
    Link(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    // Returns the link so that calls can be chained; a second call for the same id replaces the
    // earlier entry.
    Link& Knows(CommandId id, Entry entry) {
        m_entries[id] = entry;
        return *this;
    }

    // The result says whether the id is known, not whether it is enabled. Without an enabling
    // handler the state is left as the caller passed it.
    bool QueryCommand(CommandId id, CommandState& state) const override {
        const auto it = m_entries.find(id);
        if (it == m_entries.end()) return false;
        if (it->second.update) state = *it->second.update;
        return true;
    }
    // The entry's state is not looked at here: a greyed id with a handler would still run and be
    // logged. Holding it back is left to the router, which is what the greyed cases check.
    bool ExecuteCommand(CommandId id) override {
        const auto it = m_entries.find(id);
        if (it == m_entries.end() || !it->second.handler) return false;
        m_log.push_back(m_name);
        return true;
    }

private:
    std::string m_name;
    // The reference makes a link impossible to assign but leaves it constructible by copy or move,
    // which is enough for growing a vector of links.
    std::vector<std::string>& m_log;
    std::map<CommandId, Entry> m_entries;
};

constexpr CommandId kId = 32774;
constexpr CommandState kEnabled{true, false};
constexpr CommandState kGreyed{false, false};

const Link::Entry kHandler{true, std::nullopt};
Link::Entry UpdateOnly(CommandState s) {
    return {false, s};
}
Link::Entry Both(CommandState s) {
    return {true, s};
}

// Links in routing order: view, document, document window, main frame, application.
enum LinkAt { kView, kDoc, kWindow, kFrame, kApp };

// The first three fields set up the route and the rest are the expected outcome. A link listed in
// both known and missing counts as missing.
struct RouteCase {
    const char* name;
    std::vector<std::pair<LinkAt, Link::Entry>> known;  // which links know kId, and how
    std::vector<LinkAt> missing;                        // links that are null in the route
    CommandState state;                                 // what the route shows
    bool runs;                                          // what Execute returns
    std::vector<std::string> ran;                       // who ran it
};

// Same order as LinkAt, because the test builds the links from these names and then indexes them
// with LinkAt values.
const char* const kNames[] = {"view", "doc", "window", "frame", "app"};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.name;
}

class Routing : public ::testing::TestWithParam<RouteCase> {};

TEST_P(Routing, StateAndHandlerComeFromTheRightLinks) {
    const RouteCase& c = GetParam();
    std::vector<std::string> log;
    std::vector<Link> links;
    for (const char* name : kNames) links.emplace_back(name, log);
    for (const auto& [at, entry] : c.known) links[at].Knows(kId, entry);
    CommandTarget* route[5];
    // Addresses are taken only once all five links exist, since emplace_back may move the earlier
    // ones and leave pointers to them dangling.
    for (int i = 0; i < 5; ++i) route[i] = &links[i];
    for (LinkAt at : c.missing) route[at] = nullptr;
    const CommandRouter router(route[0], route[1], route[2], route[3], route[4]);

    const CommandState state = router.Query(kId);
    EXPECT_EQ(state.enabled, c.state.enabled);
    EXPECT_EQ(state.checked, c.state.checked);
    // Checked before Execute, while an entry in the log could only come from Query.
    EXPECT_TRUE(log.empty()) << "asking for the state ran something";
    EXPECT_EQ(router.Execute(kId), c.runs);
    // For a view that only enables and a document with a handler, the view gives the state, then
    // declines to execute, and the log holds just "doc". When nothing runs it must be empty.
    EXPECT_EQ(log, c.ran);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Router, Routing,
    ::testing::Values(
        RouteCase{"NobodyKnowsIt", {}, {}, kGreyed, false, {}},
        RouteCase{"OnlyTheApplicationKnowsIt", {{kApp, kHandler}}, {}, kEnabled, true, {"app"}},
        RouteCase{"TheFirstLinkDecidesTheStateAndRuns",
                  {{kView, Both({true, true})}, {kApp, Both(kGreyed)}}, {}, {true, true}, true, {"view"}},
        RouteCase{"AnEarlierGreyingLinkWinsOverALaterEnabledOne",
                  {{kView, Both(kGreyed)}, {kFrame, Both(kEnabled)}}, {}, kGreyed, false, {}},
        // The view's Save entry: it only enables; the document's handler saves.
        RouteCase{"EnablingOnlyEntryDecidesAndALaterHandlerRuns",
                  {{kView, UpdateOnly(kEnabled)}, {kDoc, kHandler}}, {}, kEnabled, true, {"doc"}},
        RouteCase{"EnablingOnlyEntryThatGreysStopsTheLaterHandler",
                  {{kView, UpdateOnly(kGreyed)}, {kDoc, kHandler}}, {}, kGreyed, false, {}},
        RouteCase{"LaterLinksStateIsIgnoredBehindAnEnablingOnlyEntry",
                  {{kView, UpdateOnly(kEnabled)}, {kDoc, Both(kGreyed)}}, {}, kEnabled, true, {"doc"}},
        RouteCase{"EnablingOnlyEntryWithNoHandlerAnywhereRunsNothing",
                  {{kView, UpdateOnly(kEnabled)}}, {}, kEnabled, false, {}},
        RouteCase{"OnlyTheFirstHandlerRuns",
                  {{kWindow, kHandler}, {kFrame, kHandler}, {kApp, kHandler}}, {}, kEnabled, true, {"window"}},
        RouteCase{"NullLinksAreSkipped",
                  {{kView, Both(kGreyed)}, {kDoc, kHandler}, {kFrame, kHandler}},
                  {kView, kDoc, kWindow}, kEnabled, true, {"frame"}},
        RouteCase{"AllLinksNullIsGreyed",
                  {{kApp, kHandler}}, {kView, kDoc, kWindow, kFrame, kApp}, kGreyed, false, {}}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });
// clang-format on

// The static command maps that the targets are built from.
class Mapped : public CommandTarget {
public:
    int saved = 0, closed = 0;
    bool modified = false;

    bool QueryCommand(CommandId id, CommandState& state) const override {
        return QueryCommandMap(Map(), *this, id, state);
    }
    bool ExecuteCommand(CommandId id) override { return ExecuteCommandMap(Map(), *this, id); }

private:
    void OnSave() { ++saved; }
    void OnClose() { ++closed; }
    // Writes only the enabled flag, and reads modified at each query, so a change of the flag
    // shows without rebuilding anything.
    void OnUpdateSave(CommandState& state) const { state.enabled = modified; }
    void OnUpdateCheck(CommandState& state) const { state.checked = true; }
    // The span does not own its entries; the array is static so that they outlive the call. Being
    // a member, the function may name the private handlers.
    static std::span<const CommandMapEntry<Mapped>> Map() {
        static constexpr CommandMapEntry<Mapped> kMap[] = {
            {1, nullptr, &Mapped::OnUpdateSave},
            {2, &Mapped::OnClose, nullptr},
            {3, &Mapped::OnSave, &Mapped::OnUpdateSave},
            {4, nullptr, &Mapped::OnUpdateCheck},
        };
        return kMap;
    }
};

TEST(CommandMap, EnablingHandlerFillsTheStateAndAnEntryWithoutOneIsEnabled) {
    Mapped target;
    CommandState state;
    EXPECT_TRUE(target.QueryCommand(1, state));
    EXPECT_FALSE(state.enabled);
    target.modified = true;
    // Cleared before each further query, so that a check cannot pass on a value left by the one
    // before.
    state = {};
    EXPECT_TRUE(target.QueryCommand(1, state));
    EXPECT_TRUE(state.enabled);

    state = {};
    EXPECT_TRUE(target.QueryCommand(2, state));
    EXPECT_TRUE(state.enabled);
    EXPECT_FALSE(state.checked);

    state = {};
    EXPECT_TRUE(target.QueryCommand(4, state));
    EXPECT_TRUE(state.checked);

    EXPECT_FALSE(target.QueryCommand(5, state));
}

TEST(CommandMap, OnlyEntriesWithAHandlerExecute) {
    Mapped target;
    EXPECT_FALSE(target.ExecuteCommand(1)) << "an enabling-only entry claimed to run";
    EXPECT_TRUE(target.ExecuteCommand(2));
    // Runs although modified is false and the entry's enabling handler would grey it: the map's
    // execution does not ask for the state.
    EXPECT_TRUE(target.ExecuteCommand(3));
    EXPECT_FALSE(target.ExecuteCommand(5));
    EXPECT_EQ(target.saved, 1);
    EXPECT_EQ(target.closed, 1);
}

TEST(CommandMap, GreyedMappedCommandDoesNotRunThroughTheRouter) {
    Mapped target;
    const CommandRouter router(&target, nullptr, nullptr, nullptr, nullptr);
    // The same id that runs when the target is called directly is refused here, because the router
    // asks for the state first.
    EXPECT_FALSE(router.Execute(3));
    EXPECT_EQ(target.saved, 0);
    target.modified = true;
    EXPECT_TRUE(router.Execute(3));
    EXPECT_EQ(target.saved, 1);
}

// The base class claims no id for either call, so a derived target need only answer for the
// commands it knows.
TEST(CommandTargetBase, KnowsNothing) {
    CommandTarget base;
    CommandState state;
    EXPECT_FALSE(base.QueryCommand(57603, state));
    EXPECT_FALSE(base.ExecuteCommand(57603));
}

}  // namespace
}  // namespace orvane
