// Builds and commands of the in-tag dialogs: alignment, clearing, identifier and message digest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/AlignDlg.h"
#include "dialogs/ClearDlg.h"
#include "dialogs/DigestDlg.h"
#include "dialogs/IdentDlg.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "tests/support/ViewHarness.h"

using namespace orvane;
using namespace orvane::test;

// Comparing the lists in order pins both membership and position, and the position is the index
// the dialogs store. Ids are unique only within a template: 1053 occurs in all three groups, so an
// id means nothing without its template.
TEST(InTagTemplates, RadioGroupsHoldExactlyTheirButtons) {
    struct Case {
        int templateId;
        int firstId;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {130, CAlignDlg::kAlign, {1148, 1053, 1054, 1056, 1057, 1058, 1059, 1060}},
        // The amount edit and "Ens" stand beside "By" but are no part of the group.
        {131, CClearDlg::kClear, {1149, 1053, 1054, 1056}},
        {132, CIdentDlg::kLang, {1153, 1053}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstId);
        std::vector<int> ids;
        // Only the ids are collected, so a failure prints two readable lists of numbers instead of
        // pointers.
        for (const DialogItem* item : RadioGroup(*FindDialogTemplate(c.templateId), c.firstId))
            ids.push_back(item->id);
        EXPECT_EQ(ids, c.ids);
    }
}

// Focus starts on the first tab stop in template order, so placing an item with kTabStop before OK
// would move it.
TEST(InTagTemplates, DigestFocusStartsOnOkAndItsEditIsMultiLine) {
    const DialogTemplate* tmpl = FindDialogTemplate(CDigestDlg::kTemplate);
    ASSERT_NE(tmpl, nullptr);
    const DialogItem* firstTabStop = nullptr;
    // The null check keeps the first match; without it the loop would end with the last tab stop.
    for (const DialogItem& item : tmpl->items)
        if (!firstTabStop && (item.flags & kTabStop)) firstTabStop = &item;
    ASSERT_NE(firstTabStop, nullptr);
    EXPECT_EQ(firstTabStop->id, kIdOk);
    const DialogItem* edit = FindItem(*tmpl, CDigestDlg::kDigest);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->kind, ControlKind::MultiLineEdit);
    EXPECT_EQ(edit->cx, 256);
    EXPECT_EQ(edit->cy, 56);
}

// The values are written bare, and the leading blank lets the text go straight in after what the
// tag already holds.
TEST(AlignDlg, WritesTheChosenValueWithoutQuotes) {
    const char* const results[] = {" ALIGN=",       " ALIGN=top",     " ALIGN=middle",
                                   " ALIGN=bottom", " ALIGN=left",    " ALIGN=right",
                                   " ALIGN=center", " ALIGN=justify", " ALIGN=decimal"};
    // The index starts at -1 for no button, so the table is read one place further on: index 4
    // takes entry 5, " ALIGN=right".
    for (int index = -1; index <= 7; ++index) {
        SCOPED_TRACE(index);
        CAlignDlg dlg;
        const OkAnswer answer = PressOk(
            dlg, [&](MemoryDialogControls& controls) { controls.SetRadio(CAlignDlg::kAlign, index); });
        EXPECT_EQ(answer, Built(results[index + 1]));
    }
}

// The caret at 10 stands just before the ">", and the 10 characters of " ALIGN=top" move it to 20,
// still inside the tag. The command preselects index 0, which is why an immediate OK gives "top".
TEST(AlignCommand, StartsOnTopAndLandsInsideTheTag) {
    ViewHarness h("<IMG SRC=x>", {10, 10});
    h.dialogs.PushOk();
    h.view.ExecuteCommand(ID_ALIGN);
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    EXPECT_EQ(h.dialogs.runs[0].shown.GetRadio(CAlignDlg::kAlign), 0);
    EXPECT_EQ(h.text.GetText(), "<IMG SRC=x ALIGN=top>");
    EXPECT_EQ(h.Caret(), 20u);
}

// The amount and the "Ens" box count only for index 3. Other rows fill them in to show that they
// are ignored: index 2 with 1024 and the box set still gives plain "right". The quotes are needed
// only for "By", whose value contains a blank.
TEST(ClearDlg, WritesTheAmountOnlyForBy) {
    struct Case {
        int clear;
        const char* amount;
        // Chooses the unit: 1 writes "en", 0 writes "pixels".
        int ens;
        const char* result;
    };
    const Case cases[] = {
        {-1, "7", 1, ""},  // no button: the empty text
        {0, "7", 1, " CLEAR=all"},
        {1, "0", 0, " CLEAR=left"},
        {2, "1024", 1, " CLEAR=right"},
        {3, "3", 1, " CLEAR=\"3 en\""},
        {3, "0", 0, " CLEAR=\"0 pixels\""},  // the zero is not dropped
        {3, "1024", 0, " CLEAR=\"1024 pixels\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        CClearDlg dlg;
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            controls.SetRadio(CClearDlg::kClear, c.clear);
            controls.SetText(CClearDlg::kAmount, c.amount);
            controls.SetCheck(CClearDlg::kEns, c.ens);
        });
        EXPECT_EQ(answer, Built(c.result));
    }
}

// The amount is read and checked before the build looks at the button, so a bad amount keeps the
// dialog open even where it would never be written. An empty amount is refused too; it does not
// count as 0.
TEST(ClearDlg, ChecksTheAmountWhateverButtonIsChosen) {
    struct Case {
        int clear;
        const char* amount;
        std::string message;
    };
    const Case cases[] = {
        {0, "ab", NotANumberMessage(0, 1024)},
        {1, "1025", OutOfRangeMessage(0, 1024)},
        {-1, "", NotANumberMessage(0, 1024)},
        {3, "-1", OutOfRangeMessage(0, 1024)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        CClearDlg dlg;
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            controls.SetRadio(CClearDlg::kClear, c.clear);
            controls.SetText(CClearDlg::kAmount, c.amount);
        });
        EXPECT_EQ(answer, Refused(CClearDlg::kAmount, c.message));
    }
}

// With no button chosen the built text is empty, but that is a success and not a failure. The
// command therefore goes on to replace the selection, characters 3 to 8, with nothing.
TEST(ClearCommand, OpensWithNoButtonAndOkAtOnceDeletesTheSelection) {
    ViewHarness h("<BR[sel]>", {3, 8});
    h.view.m_strLastUrl = "url";
    h.dialogs.PushOk();
    h.view.ExecuteCommand(ID_CLEAR);
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    EXPECT_TRUE(h.dialogs.runs[0].ok);
    EXPECT_EQ(h.dialogs.runs[0].shown.GetRadio(CClearDlg::kClear), -1);
    EXPECT_EQ(h.dialogs.runs[0].shown.GetText(CClearDlg::kAmount), "0");
    EXPECT_EQ(h.dialogs.runs[0].shown.GetCheck(CClearDlg::kEns), 0);
    EXPECT_EQ(h.text.GetText(), "<BR>");
    EXPECT_EQ(h.Caret(), 3u);
    // A deletion by way of an empty text still counts as an edit.
    EXPECT_TRUE(h.text.IsModified());
    // This command has no address to remember, so the window's last URL must come through
    // unchanged.
    EXPECT_EQ(h.view.m_strLastUrl, "url");
}

TEST(ClearCommand, LettersInTheAmountKeepItOpenUntilCorrected) {
    ViewHarness h("<BR>", {3, 3});
    h.dialogs.Push([](ScriptedDialog& dialog) {
        // "All" does not use the amount, yet the letters below are still refused.
        dialog.controls.Click(1149);  // "All"
        dialog.controls.SetText(CClearDlg::kAmount, "lots");
        EXPECT_EQ(dialog.Ok().outcome, OkOutcome::Refused);
        dialog.controls.Click(1056);  // "By"
        dialog.controls.SetText(CClearDlg::kAmount, "3");
        // The box opens unchecked, so a single click sets it and the unit becomes "en".
        dialog.controls.Click(CClearDlg::kEns);
        EXPECT_EQ(dialog.Ok().outcome, OkOutcome::Closed);
    });
    h.view.ExecuteCommand(ID_CLEAR);
    EXPECT_EQ(h.text.GetText(), "<BR CLEAR=\"3 en\">");
    EXPECT_EQ(h.Caret(), std::string("<BR CLEAR=\"3 en\"").size());
}

// Both texts are required, while the language is optional: index 0 is en.us, 1 is en.uk, and -1
// leaves LANG out. A chosen language does not make up for an empty text, as the rows with lang 0
// show.
TEST(IdentDlg, NeedsBothTextsAndWritesTheLanguageBetween) {
    struct Case {
        const char *id, *cls;
        int lang;
        OkAnswer expect;
    };
    const OkAnswer missing = Failed("You must supply all information");
    const Case cases[] = {
        {"intro", "note", 1, Built(" ID=\"intro\" LANG=en.uk CLASS=\"note\"")},
        {"intro", "note", 0, Built(" ID=\"intro\" LANG=en.us CLASS=\"note\"")},
        {"x", "y", -1, Built(" ID=\"x\" CLASS=\"y\"")},
        {" ", " ", -1, Built(" ID=\" \" CLASS=\" \"")},  // blanks are not empty
        {"a\"b", "c d", -1, Built(" ID=\"a\"b\" CLASS=\"c d\"")},
        {"", "y", 0, missing},
        {"x", "", 0, missing},
        {"", "", -1, missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " / " + c.cls);
        CIdentDlg dlg;
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            controls.SetText(CIdentDlg::kId, c.id);
            controls.SetText(CIdentDlg::kClass, c.cls);
            controls.SetRadio(CIdentDlg::kLang, c.lang);
        });
        EXPECT_EQ(answer, c.expect);
    }
}

// The identifier typed before the failed OK stays in its control, so adding the class is enough
// for the second attempt. If a failure reset the controls, that attempt would fail as well.
TEST(IdentCommand, StaysOpenUntilBothTextsAreGiven) {
    ViewHarness h("<P>", {2, 2});
    h.view.m_strLastImage = "image";
    h.dialogs.Push([](ScriptedDialog& dialog) {
        dialog.controls.SetText(CIdentDlg::kId, "intro");
        EXPECT_EQ(dialog.Ok(), Failed("You must supply all information"));
        dialog.controls.SetText(CIdentDlg::kClass, "note");
        EXPECT_EQ(dialog.Ok().outcome, OkOutcome::Closed);
    });
    h.view.ExecuteCommand(ID_IDENT);
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    // No language is preselected, which is why the inserted text has no LANG.
    EXPECT_EQ(h.dialogs.runs[0].shown.GetRadio(CIdentDlg::kLang), -1);
    EXPECT_EQ(h.dialogs.runs[0].shown.GetText(CIdentDlg::kId), "");
    EXPECT_EQ(h.text.GetText(), "<P ID=\"intro\" CLASS=\"note\">");
    EXPECT_EQ(h.Caret(), std::string("<P ID=\"intro\" CLASS=\"note\"").size());
    EXPECT_EQ(h.view.m_strLastImage, "image");
}

// Line breaks are kept as they are, including one at the very end, which puts the closing quote on
// a line of its own. A single blank is content and gets quoted; only a text of length zero builds
// nothing, and that still counts as a successful OK.
TEST(DigestDlg, QuotesTheDigestWithItsLineBreaksOrBuildsNothing) {
    struct Case {
        const char* digest;
        const char* result;
    };
    const Case cases[] = {
        {"", ""},
        {"abc", " MD=\"abc\""},
        {"line one\r\nline two\r\n", " MD=\"line one\r\nline two\r\n\""},
        {" ", " MD=\" \""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digest);
        CDigestDlg dlg;
        const OkAnswer answer = PressOk(
            dlg, [&](MemoryDialogControls& controls) { controls.SetText(CDigestDlg::kDigest, c.digest); });
        EXPECT_EQ(answer, Built(c.result));
    }
}

// Each block has its own harness, so the text, caret and queued dialogs of one part cannot affect
// the other.
TEST(DigestCommand, InsertsTheDigestOrDeletesTheSelectionWhenEmpty) {
    {
        SCOPED_TRACE("empty");
        ViewHarness h("<A [sel]>", {3, 8});
        h.view.m_strLastTabId = "tab";
        h.dialogs.PushOk();
        h.view.ExecuteCommand(ID_DIGEST);
        ASSERT_EQ(h.dialogs.runs.size(), 1u);
        EXPECT_EQ(h.dialogs.runs[0].shown.GetText(CDigestDlg::kDigest), "");
        // Only the selected characters 3 to 8 go; the blank before them was outside the selection
        // and stays.
        EXPECT_EQ(h.text.GetText(), "<A >");
        EXPECT_EQ(h.Caret(), 3u);
        EXPECT_EQ(h.view.m_strLastTabId, "tab");
    }
    {
        SCOPED_TRACE("two lines");
        ViewHarness h("<A>", {2, 2});
        h.dialogs.PushOk(
            [](MemoryDialogControls& controls) { controls.SetText(CDigestDlg::kDigest, "ab\r\ncd"); });
        h.view.ExecuteCommand(ID_DIGEST);
        EXPECT_EQ(h.text.GetText(), "<A MD=\"ab\r\ncd\">");
        // A line break counts as two characters, so the caret lands at 14, right after the closing
        // quote and before the ">".
        EXPECT_EQ(h.Caret(), std::string("<A MD=\"ab\r\ncd\"").size());
    }
}
