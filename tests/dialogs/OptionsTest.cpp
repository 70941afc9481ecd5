// The Options dialog without windows: its template, the settings shown in it, OK storing what
// changed with every other profile line kept, Cancel storing nothing, and the tab width's range.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/OptionsDlg.h"
#include "framework/MemoryProfile.h"
#include "framework/Settings.h"
#include "resources/DialogTemplates.h"
#include "resources/SettingsTable.h"
#include "tests/support/ScriptedDialogRunner.h"

using namespace orvane;
using namespace orvane::test;

namespace {

using Ids = OptionsIds;

const DialogTemplate& Template() {
    return *FindDialogTemplate(Ids::kTemplate);
}

bool HoldsValue(ControlKind kind) {
    return IsCheckableKind(kind) || IsEditKind(kind);
}

// What each item of the dialog shows, by item index: a check state, or an edit's text.
std::vector<std::string> Snapshot(const MemoryDialogControls& controls) {
    std::vector<std::string> shown;
    for (const DialogItem& item : Template().items) {
        if (IsCheckableKind(item.kind))
            shown.push_back(std::to_string(controls.GetCheck(item.id)));
        else if (IsEditKind(item.kind))
            shown.push_back(controls.GetText(item.id));
        else
            shown.emplace_back();
    }
    return shown;
}

// The program's settings over a profile in memory, a scripted dialog runner, and the keys of the
// settings the observers were told of, in order.
struct OptionsTest : ::testing::Test {
    void Use(std::string text) {
        profile = MemoryProfile(std::move(text));
        settings.Reload();
    }

    // The controls as the dialog shows them when it opens, closed with Cancel.
    MemoryDialogControls Shown() {
        dialogs.PushCancel();
        EXPECT_FALSE(RunOptionsDialog(dialogs, settings));
        return dialogs.runs.back().shown;
    }

    MemoryProfile profile;
    Settings settings{&profile, settings::All()};
    ScriptedDialogRunner dialogs;
    std::vector<std::string> told;
    int observer = settings.AddObserver([this](const SettingDeclaration& s) { told.emplace_back(s.key); });
};

// A profile with every setting away from its default.
const std::string kEveryOther =
    "[Settings]\r\nLineNumbers=0\r\nTabbedWindows=1\r\nReopenLastSession=1\r\nCloseTags=1\r\n"
    "WrapSelection=1\r\nCompleteAsYouType=1\r\nTabWidth=4\r\nInsertSpaces=1\r\nKeepIndentation=1\r\n"
    "NewLineEnding=1\r\nSkeleton=1\r\nPreviewFollowsCaret=1\r\nCheckAsYouType=1\r\nKeepRecovery=0\r\n";

}  // namespace

TEST(OptionsTemplate, IsAnAddedDialogWithOkAndCancel) {
    const DialogTemplate* tmpl = FindDialogTemplate(Ids::kTemplate);
    ASSERT_NE(tmpl, nullptr);
    EXPECT_STREQ(tmpl->caption, "Options");
    EXPECT_EQ(tmpl->cx, 261);
    EXPECT_EQ(tmpl->cy, 289);
    // An added command's dialog: not one of the program's own templates.
    for (const DialogTemplate* own : AllDialogTemplates()) EXPECT_NE(own->id, tmpl->id);

    // OK and Cancel as in every dialog; every control inside the dialog, each with a number and a
    // mnemonic of its own.
    EXPECT_EQ(FindItem(*tmpl, kIdOk)->kind, ControlKind::DefPushButton);
    EXPECT_STREQ(FindItem(*tmpl, kIdOk)->text, "OK");
    EXPECT_EQ(FindItem(*tmpl, kIdCancel)->kind, ControlKind::PushButton);
    EXPECT_STREQ(FindItem(*tmpl, kIdCancel)->text, "Cancel");
    std::set<int> ids;
    std::set<char> mnemonics;
    for (const DialogItem& item : tmpl->items) {
        SCOPED_TRACE(item.text);
        if (item.id != kStatic) {
            EXPECT_TRUE(ids.insert(item.id).second);
        }
        EXPECT_GE(item.x, 0);
        EXPECT_GE(item.y, 0);
        EXPECT_LE(item.x + item.cx, tmpl->cx);
        EXPECT_LE(item.y + item.cy, tmpl->cy);
        const std::string text = item.text;
        const std::size_t amp = text.find('&');
        if (amp != std::string::npos && amp + 1 < text.size()) {
            EXPECT_TRUE(mnemonics.insert(char(std::tolower(text[amp + 1]))).second);
        } else {
            // The edit has its label's.
            EXPECT_TRUE(item.kind == ControlKind::GroupBox || item.kind == ControlKind::Label ||
                        item.kind == ControlKind::Edit || item.id == kIdOk || item.id == kIdCancel);
        }
    }
}

TEST_F(OptionsTest, ShowsEachSettingInAControlOfItsKindOfItsOwn) {
    // Each setting alone away from its default changes one control of the dialog: a check box for
    // a switch, the edit for a number, the buttons of one radio group for a choice. The user knows
    // the control by its caption (an edit by its label's; a choice by its chosen button's).
    const std::map<std::string_view, std::string_view> captions = {
        {"LineNumbers", "&Line numbers"},
        {"TabbedWindows", "&Tabbed windows"},
        {"ReopenLastSession", "&Reopen the last session's documents"},
        {"CloseTags", "&Close tags when typing </"},
        {"WrapSelection", "Wra&p the selection in tags"},
        {"CompleteAsYouType", "Co&mplete as I type"},
        {"TabWidth", "Ta&b width (1-16):"},
        {"InsertSpaces", "Insert &spaces for Tab"},
        {"KeepIndentation", "&Keep indentation"},
        {"NewLineEnding", "LF (&Unix)"},
        {"Skeleton", "&HTML5"},
        {"PreviewFollowsCaret", "Preview &follows the caret"},
        {"CheckAsYouType", "Check &as I type"},
        {"KeepRecovery", "Keep unsaved changes for reco&very"},
    };
    const DialogTemplate& tmpl = Template();
    const std::vector<std::string> defaults = Snapshot(Shown());
    std::set<std::size_t> showing;
    for (const SettingDeclaration* setting : settings::All()) {
        SCOPED_TRACE(setting->key);
        const int other = setting->defaultValue == setting->maximum ? setting->minimum : setting->maximum;
        Use("[Settings]\r\n" + std::string(setting->key) + "=" + std::to_string(other) + "\r\n");
        ASSERT_EQ(settings.Value(*setting), other);
        const std::vector<std::string> shown = Snapshot(Shown());
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i] != defaults[i]) changed.push_back(i);
        std::string_view caption;
        switch (setting->type) {
            case SettingType::Bool:
                ASSERT_EQ(changed.size(), 1u);
                EXPECT_EQ(tmpl.items[changed[0]].kind, ControlKind::CheckBox);
                EXPECT_EQ(shown[changed[0]], std::to_string(other));
                caption = tmpl.items[changed[0]].text;
                break;
            case SettingType::Int:
                ASSERT_EQ(changed.size(), 1u);
                ASSERT_GT(changed[0], 0u);
                EXPECT_EQ(tmpl.items[changed[0]].kind, ControlKind::Edit);
                EXPECT_EQ(shown[changed[0]], std::to_string(other));
                caption = tmpl.items[changed[0] - 1].text;
                break;
            case SettingType::Choice: {
                // The button of the default choice and the button of the other.
                ASSERT_EQ(changed.size(), 2u);
                const std::size_t first = GroupRunOf(tmpl, changed[0]).first;
                EXPECT_EQ(GroupRunOf(tmpl, changed[1]).first, first);
                EXPECT_EQ(RadioGroup(tmpl, tmpl.items[first].id).size(),
                          std::size_t(setting->maximum - setting->minimum + 1));
                caption = tmpl.items[shown[changed[0]] == "1" ? changed[0] : changed[1]].text;
                break;
            }
        }
        const auto expected = captions.find(setting->key);
        ASSERT_NE(expected, captions.end());
        EXPECT_EQ(caption, expected->second);
        for (std::size_t i : changed) EXPECT_TRUE(showing.insert(i).second) << "a control of two settings";
    }
    // No control that holds a value is left over.
    for (std::size_t i = 0; i < tmpl.items.size(); ++i) {
        if (!HoldsValue(tmpl.items[i].kind)) continue;
        SCOPED_TRACE(tmpl.items[i].text);
        const auto [first, end] = GroupRunOf(tmpl, i);
        bool shows = showing.count(i) != 0;
        if (tmpl.items[i].kind == ControlKind::RadioButton)
            for (std::size_t j = first; j < end; ++j) shows = shows || showing.count(j) != 0;
        EXPECT_TRUE(shows);
    }
    EXPECT_TRUE(told.empty());
}

TEST_F(OptionsTest, ShowsTheSettingsAsTheyStand) {
    struct Case {
        const char* name;
        std::string profile;
        // Line numbers and recovery are on by default, every other switch off.
        int lineNumbers, otherSwitches;
        const char* tabWidth;
        int choices;
    };
    const Case cases[] = {
        {"no profile lines: the defaults", "", 1, 0, "8", 0},
        {"every setting changed", kEveryOther, 0, 1, "4", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.profile);
        const MemoryDialogControls shown = Shown();
        EXPECT_EQ(dialogs.runs.back().templateId, Ids::kTemplate);
        for (const DialogItem& item : Template().items) {
            SCOPED_TRACE(item.text);
            if (item.kind == ControlKind::CheckBox) {
                EXPECT_EQ(shown.GetCheck(item.id),
                          item.id == Ids::kLineNumbers || item.id == Ids::kKeepRecovery ? c.lineNumbers
                                                                                        : c.otherSwitches);
            }
        }
        EXPECT_EQ(shown.GetText(Ids::kTabWidth), c.tabWidth);
        EXPECT_EQ(shown.GetRadio(Ids::kLineEnding), c.choices);
        EXPECT_EQ(shown.GetRadio(Ids::kSkeleton), c.choices);
    }
    EXPECT_TRUE(told.empty());
}

TEST_F(OptionsTest, OkStoresEachChangeOnceWithEveryOtherLineKept) {
    Use("; my notes\r\n[Recent File List]\r\nFile1=/a.html\r\n\r\n[Settings]\r\nAutoInsertTags=1\r\n"
        "TabWidth=4\r\nNewLineEnding=1\r\nOdd line\r\n");
    dialogs.PushOk([](MemoryDialogControls& controls) {
        controls.Click(Ids::kCloseTags);
        controls.SetText(Ids::kTabWidth, " 12 ");
        controls.Click(1413);  // HTML5
        // Changed and changed back, and a group left with no button chosen: no change.
        controls.Click(Ids::kLineNumbers);
        controls.Click(Ids::kLineNumbers);
        controls.SetRadio(Ids::kLineEnding, -1);
    });
    EXPECT_TRUE(RunOptionsDialog(dialogs, settings));
    EXPECT_EQ(dialogs.runs.back().presses, std::vector<OkAnswer>{Built("")});

    EXPECT_EQ(told, (std::vector<std::string>{"CloseTags", "TabWidth", "Skeleton"}));
    EXPECT_TRUE(settings.IsOn(settings::kCloseTags));
    EXPECT_EQ(settings.Value(settings::kTabWidth), 12);
    EXPECT_EQ(settings.Value(settings::kNewSkeleton), settings::kSkeletonHtml5);
    EXPECT_EQ(settings.Value(settings::kNewLineEnding), settings::kNewLineLf);
    EXPECT_EQ(profile.Text(),
              "; my notes\r\n[Recent File List]\r\nFile1=/a.html\r\n\r\n[Settings]\r\nAutoInsertTags=1\r\n"
              "TabWidth=12\r\nNewLineEnding=1\r\nCloseTags=1\r\nSkeleton=1\r\nOdd line\r\n");

    // The next run shows what was stored.
    dialogs.PushCancel();
    RunOptionsDialog(dialogs, settings);
    EXPECT_EQ(dialogs.runs.back().shown.GetCheck(Ids::kCloseTags), 1);
    EXPECT_EQ(dialogs.runs.back().shown.GetText(Ids::kTabWidth), "12");
    EXPECT_EQ(dialogs.runs.back().shown.GetRadio(Ids::kSkeleton), 1);
}

TEST_F(OptionsTest, CancelStoresNothing) {
    Use(kEveryOther);
    dialogs.Push([](ScriptedDialog& dialog) {
        // Every control changed, then Cancel.
        for (const DialogItem& item : dialog.controls.Template().items)
            if (item.kind == ControlKind::CheckBox || item.kind == ControlKind::RadioButton)
                dialog.controls.Click(item.id);
        dialog.controls.SetText(Ids::kTabWidth, "2");
    });
    EXPECT_FALSE(RunOptionsDialog(dialogs, settings));
    EXPECT_EQ(profile.Text(), kEveryOther);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(settings.Value(settings::kTabWidth), 4);
    EXPECT_FALSE(settings.IsOn(settings::kLineNumbers));
}

TEST_F(OptionsTest, TabWidthIsTakenInItsRangeAndRefusedOutside) {
    struct Case {
        const char* typed;
        int stored;  // 0: refused
        OkAnswer answer;
    };
    const Case cases[] = {
        {"1", 1, Built("")},
        {"16", 16, Built("")},
        {"03", 3, Built("")},
        {"0", 0, Refused(Ids::kTabWidth, OutOfRangeMessage(1, 16))},
        {"17", 0, Refused(Ids::kTabWidth, OutOfRangeMessage(1, 16))},
        {"-4", 0, Refused(Ids::kTabWidth, OutOfRangeMessage(1, 16))},
        {"", 0, Refused(Ids::kTabWidth, NotANumberMessage(1, 16))},
        {"four", 0, Refused(Ids::kTabWidth, NotANumberMessage(1, 16))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Use("");
        told.clear();
        // A refusal keeps the dialog open; the user then cancels it. The check box changed with it
        // is stored only when OK closes the dialog.
        dialogs.Push([&](ScriptedDialog& dialog) {
            dialog.controls.Click(Ids::kKeepIndentation);
            dialog.controls.SetText(Ids::kTabWidth, c.typed);
            EXPECT_EQ(dialog.Ok(), c.answer);
        });
        EXPECT_EQ(RunOptionsDialog(dialogs, settings), c.stored != 0);
        if (c.stored) {
            EXPECT_EQ(settings.Value(settings::kTabWidth), c.stored);
            EXPECT_TRUE(settings.IsOn(settings::kKeepIndentation));
        } else {
            EXPECT_EQ(settings.Value(settings::kTabWidth), 8);
            EXPECT_FALSE(settings.IsOn(settings::kKeepIndentation));
            EXPECT_EQ(profile.Text(), "");
            EXPECT_TRUE(told.empty());
        }
    }
}
