// The Options dialog without windows: its template, the settings shown in it, OK storing what
// changed with every other profile line kept, Cancel storing nothing, and the tab width's range.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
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

// The control that shows each setting. Every declared setting must be in the dialog.
struct Shown {
    const SettingDeclaration* setting;
    int control;
};

const Shown kShown[] = {
    {&settings::kLineNumbers, Ids::kLineNumbers},
    {&settings::kTabbedWindows, Ids::kTabbedWindows},
    {&settings::kReopenLastSession, Ids::kReopenLastSession},
    {&settings::kCloseTags, Ids::kCloseTags},
    {&settings::kWrapSelection, Ids::kWrapSelection},
    {&settings::kCompleteAsYouType, Ids::kCompleteAsYouType},
    {&settings::kTabWidth, Ids::kTabWidth},
    {&settings::kInsertSpaces, Ids::kInsertSpaces},
    {&settings::kKeepIndentation, Ids::kKeepIndentation},
    {&settings::kNewLineEnding, Ids::kLineEnding},
    {&settings::kNewSkeleton, Ids::kSkeleton},
};

// What the control of a setting shows, as the setting's number: a check state, the number typed,
// the choice of the chosen button (the first button stands for the first choice).
int ShownValue(const MemoryDialogControls& controls, const Shown& shown) {
    switch (shown.setting->type) {
        case SettingType::Bool:
            return controls.GetCheck(shown.control);
        case SettingType::Int:
            return std::stoi(controls.GetText(shown.control));
        case SettingType::Choice:
            return controls.GetRadio(shown.control) + shown.setting->minimum;
    }
    return -1;
}

// The program's settings over a profile in memory, a scripted dialog runner, and the keys of the
// settings the observers were told of, in order.
struct OptionsTest : ::testing::Test {
    void Use(std::string text) {
        profile = MemoryProfile(std::move(text));
        settings.Reload();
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
    "NewLineEnding=1\r\nSkeleton=1\r\n";

}  // namespace

TEST(OptionsTemplate, HoldsEverySettingInAControlOfItsKind) {
    const DialogTemplate* tmpl = FindDialogTemplate(Ids::kTemplate);
    ASSERT_NE(tmpl, nullptr);
    EXPECT_STREQ(tmpl->caption, "Options");
    EXPECT_EQ(tmpl->cx, 261);
    EXPECT_EQ(tmpl->cy, 217);
    // An added command's dialog: not one of the program's own templates.
    for (const DialogTemplate* own : AllDialogTemplates()) EXPECT_NE(own->id, tmpl->id);

    std::set<const SettingDeclaration*> declared(settings::All().begin(), settings::All().end()), shown;
    for (const Shown& row : kShown) {
        SCOPED_TRACE(row.setting->key);
        shown.insert(row.setting);
        const DialogItem* item = FindItem(*tmpl, row.control);
        ASSERT_NE(item, nullptr);
        switch (row.setting->type) {
            case SettingType::Bool:
                EXPECT_EQ(item->kind, ControlKind::CheckBox);
                break;
            case SettingType::Int:
                EXPECT_EQ(item->kind, ControlKind::Edit);
                break;
            case SettingType::Choice:
                EXPECT_EQ(RadioGroup(*tmpl, row.control).size(),
                          std::size_t(row.setting->maximum - row.setting->minimum + 1));
                break;
        }
    }
    EXPECT_EQ(shown, declared);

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

TEST_F(OptionsTest, ShowsTheSettingsAsTheyStand) {
    struct Case {
        const char* name;
        std::string profile;
    };
    const Case cases[] = {
        {"no profile lines: the defaults", ""},
        {"every setting changed", kEveryOther},
        {"values the settings do not take: the defaults", "[Settings]\r\nTabWidth=17\r\nSkeleton=2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.profile);
        dialogs.PushCancel();
        EXPECT_FALSE(RunOptionsDialog(dialogs, settings));
        ASSERT_FALSE(dialogs.runs.empty());
        const ScriptedDialogRunner::Record& run = dialogs.runs.back();
        EXPECT_EQ(run.templateId, Ids::kTemplate);
        for (const Shown& row : kShown) {
            SCOPED_TRACE(row.setting->key);
            EXPECT_EQ(ShownValue(run.shown, row), settings.Value(*row.setting));
        }
    }
    EXPECT_EQ(dialogs.runs[0].shown.GetCheck(Ids::kLineNumbers), 1);
    EXPECT_EQ(dialogs.runs[0].shown.GetText(Ids::kTabWidth), "8");
    EXPECT_EQ(dialogs.runs[1].shown.GetCheck(Ids::kLineNumbers), 0);
    EXPECT_EQ(dialogs.runs[1].shown.GetText(Ids::kTabWidth), "4");
    EXPECT_EQ(dialogs.runs[1].shown.GetRadio(Ids::kSkeleton), 1);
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
