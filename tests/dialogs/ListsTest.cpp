// Builds and commands of the list and dingbat dialogs.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "dialogs/DingbatDlg.h"
#include "dialogs/OrderedListDlg.h"
#include "dialogs/UnorderedListDlg.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "resources/Dingbats.h"
#include "tests/support/ViewHarness.h"

using namespace orvane;
using namespace orvane::test;

// A starting number of zero means none and writes no SEQNUM. Other numbers are written from their
// parsed value, so "0010" becomes 10. The field takes 0 to 65535 inclusive.
TEST(OrderedListDlg, BuildsTheStartTagFromItsOptions) {
    struct Case {
        int compact, cont;
        const char* seqNum;
        OkAnswer expect;
    };
    // Shared by the rows that fail: "-1" is a number outside the range, while an empty field or a
    // word is not a number at all, and the two give different messages.
    const OkAnswer outOfRange = Refused(COrderedListDlg::kSeqNum, OutOfRangeMessage(0, 65535));
    const OkAnswer notANumber = Refused(COrderedListDlg::kSeqNum, NotANumberMessage(0, 65535));
    // The row with both boxes and 5 fixes the attribute order COMPACT, CONTINUE, SEQNUM. The row
    // with both boxes and an empty number shows that the boxes make no difference to a refusal.
    const Case cases[] = {
        {0, 0, "0", Built("<OL>\r\n\r\n</OL>")},
        {1, 0, "0", Built("<OL COMPACT>\r\n\r\n</OL>")},
        {0, 1, "0", Built("<OL CONTINUE>\r\n\r\n</OL>")},
        {1, 1, "5", Built("<OL COMPACT CONTINUE SEQNUM=5>\r\n\r\n</OL>")},
        {0, 0, "0010", Built("<OL SEQNUM=10>\r\n\r\n</OL>")},
        {0, 0, "40000", Built("<OL SEQNUM=40000>\r\n\r\n</OL>")},  // unsigned, no minus
        {0, 0, "65535", Built("<OL SEQNUM=65535>\r\n\r\n</OL>")},
        {0, 0, "65536", outOfRange},
        {0, 0, "-1", outOfRange},
        {1, 1, "", notANumber},
        {0, 0, "five", notANumber},
    };
    for (const Case& c : cases) {
        // Gives a short label such as "11 5" for both boxes ticked and a starting number of 5.
        SCOPED_TRACE(std::to_string(c.compact) + std::to_string(c.cont) + " " + c.seqNum);
        COrderedListDlg dlg;
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            controls.SetCheck(COrderedListDlg::kCompact, c.compact);
            controls.SetCheck(COrderedListDlg::kContinue, c.cont);
            controls.SetText(COrderedListDlg::kSeqNum, c.seqNum);
            // The member is checked for the refused rows too, so a bad starting number must not
            // keep the heading from being read.
            controls.SetText(COrderedListDlg::kHeading, "Fruits");
        });
        EXPECT_EQ(answer, c.expect);
        // The heading is read but never part of the dialog's text: the command writes it.
        EXPECT_EQ(dlg.m_strHeading, "Fruits");
    }
}

// The list has no number to parse and no required field, so each row builds and the table holds
// just the text. The full row fixes the order SRC, COMPACT, PLAIN, WRAP.
TEST(UnorderedListDlg, BuildsTheStartTagFromItsOptions) {
    struct Case {
        const char* src;
        // The wrap value is a position in the radio group: -1 for no button, 0 for "None", 1 for
        // horizontal and 2 for vertical. The first two give the same tag.
        int compact, plain, wrap;
        const char* result;
    };
    const Case cases[] = {
        {"", 0, 0, -1, "<UL>\r\n\r\n</UL>"},
        {"", 0, 0, 0, "<UL>\r\n\r\n</UL>"},
        {"", 0, 0, 1, "<UL WRAP=horiz>\r\n\r\n</UL>"},
        {"", 0, 0, 2, "<UL WRAP=vert>\r\n\r\n</UL>"},
        {"dot.gif", 1, 1, 2, "<UL SRC=\"dot.gif\" COMPACT PLAIN WRAP=vert>\r\n\r\n</UL>"},
        {"", 1, 0, 0, "<UL COMPACT>\r\n\r\n</UL>"},
        {"", 0, 1, 0, "<UL PLAIN>\r\n\r\n</UL>"},
        {" ", 0, 0, 0, "<UL SRC=\" \">\r\n\r\n</UL>"},                   // blanks are not empty
        {"a\"b", 0, 0, 1, "<UL SRC=\"a\"b\" WRAP=horiz>\r\n\r\n</UL>"},  // quotes copied unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        CUnorderedListDlg dlg;
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            controls.SetText(CUnorderedListDlg::kSrc, c.src);
            controls.SetCheck(CUnorderedListDlg::kCompact, c.compact);
            controls.SetCheck(CUnorderedListDlg::kPlain, c.plain);
            // Sets the group by index, which allows -1; a click could not express the state with
            // no button chosen.
            controls.SetRadio(CUnorderedListDlg::kWrap, c.wrap);
            controls.SetText(CUnorderedListDlg::kHeading, "Tools");
        });
        EXPECT_EQ(answer, Built(c.result));
        EXPECT_EQ(dlg.m_strHeading, "Tools");
    }
}

// The index read from this group selects the WRAP word, so the order of the buttons matters as
// much as their presence.
TEST(UnorderedListDlg, WrapButtonsAreOneGroupInTheirOrder) {
    const DialogTemplate* tmpl = FindDialogTemplate(CUnorderedListDlg::kTemplate);
    ASSERT_NE(tmpl, nullptr);
    const auto group = RadioGroup(*tmpl, CUnorderedListDlg::kWrap);
    // Must hold before the loop, which indexes the two three-element arrays by the size of the
    // group.
    ASSERT_EQ(group.size(), 3u);
    const int ids[] = {1166, 1058, 1059};
    const char* labels[] = {"None", "Horizontal", "Vertical"};
    for (std::size_t i = 0; i < group.size(); ++i) {
        EXPECT_EQ(group[i]->id, ids[i]);
        EXPECT_STREQ(group[i]->text, labels[i]);
    }
    // A click on "Vertical" reads as index 2.
    CUnorderedListDlg dlg;
    // The click names the control number, and the press turns it into a position: 1059 is third in
    // the group, so the member becomes 2.
    PressOk(dlg, [](MemoryDialogControls& controls) { controls.Click(1059); });
    EXPECT_EQ(dlg.m_nWrap, 2);
}

TEST(Dingbats, TableHoldsTheButtonsAndNamesInOrder) {
    // Control numbers of the buttons, index 0 to 40.
    std::vector<int> controls = {1196, 1053, 1054, 1056, 1057, 1058, 1059, 1060, 1106,
                                 1107, 1108, 1197, 1120, 1121, 1122, 1123, 1124};
    // The first 17 numbers are irregular and listed by hand; the other 24 run without a gap from
    // 1198 to 1221, which makes 41.
    for (int id = 1198; id <= 1221; ++id) controls.push_back(id);
    // Stops the test if the sizes differ, since the loop uses one index for both lists.
    ASSERT_EQ(kDingbatCount, controls.size());
    for (std::size_t i = 0; i < kDingbatCount; ++i) {
        SCOPED_TRACE(kDingbats[i].label);
        EXPECT_EQ(kDingbats[i].control, controls[i]);
        // Each name is the label in lower case with a full stop for each blank, but for two.
        std::string derived;
        // For example, "Compressed Document" would give "compressed.document". The cast to
        // unsigned char is needed because std::tolower is undefined for negative values other than
        // EOF.
        for (const char* p = kDingbats[i].label; *p; ++p)
            derived += *p == ' ' ? '.' : static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        // The blank in "TN 3270" would give a full stop that the table name does not have, so this
        // one is mapped by hand.
        if (derived == "tn.3270") derived = "tn3270";
        if (derived == "unkown.document") derived = "unknown.document";
        EXPECT_EQ(kDingbats[i].name, derived);
    }
    // Ties the two exceptions to their places: index 36 is control 1217 and index 39 is control
    // 1220.
    EXPECT_STREQ(kDingbats[36].label, "TN 3270");
    EXPECT_STREQ(kDingbats[39].label, "Unkown Document");
}

// Checks the template against the table, entry by entry. The dialog uses the index of the chosen
// button to look up its name, so the two must have the same length and the same order.
TEST(DingbatDlg, TemplateHasOneGroupOfAllButtonsInThreeColumns) {
    const DialogTemplate* tmpl = FindDialogTemplate(CDingbatDlg::kTemplate);
    ASSERT_NE(tmpl, nullptr);
    const auto group = RadioGroup(*tmpl, CDingbatDlg::kDingbat);
    // Guards the indexing below, where one index runs through both the group and the table.
    ASSERT_EQ(group.size(), kDingbatCount);
    for (std::size_t i = 0; i < group.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(group[i]->id, kDingbats[i].control);
        EXPECT_STREQ(group[i]->text, kDingbats[i].label);
        // Indices 0-16, 17-33 and 34-40 stand in columns, top to bottom.
        const bool columnStart = i == 0 || i == 17 || i == 34;
        if (!columnStart) {
            // Within a column the buttons share their left edge and go strictly downwards,
            // compared with the button just before.
            EXPECT_EQ(group[i]->x, group[i - 1]->x);
            EXPECT_GT(group[i]->y, group[i - 1]->y);
        } else if (i > 0) {
            // A new column starts to the right of the previous button and level with the very
            // first one. Index 0 has nothing before it and is skipped.
            EXPECT_GT(group[i]->x, group[i - 1]->x);
            EXPECT_EQ(group[i]->y, group[0]->y);
        }
    }
    // The last buttons of the two full columns stand on the same line, so both columns cover the
    // same height.
    EXPECT_EQ(group[16]->y, group[33]->y);
}

// Clicks go through control numbers while names come from the table, so this covers the whole way
// from a button to its attribute. The leading blank lets the text be inserted straight after a tag
// name or another attribute.
TEST(DingbatDlg, WritesTheTableNameOfTheChosenButton) {
    struct Case {
        int control;  // the button clicked, or 0 for none
        const char* result;
    };
    // Chosen around the places where the numbering changes: 1196 is index 0, 1124 is index 16, the
    // end of the irregular numbers, 1198 is index 17, and 1221 is the last, index 40.
    const Case cases[] = {
        {0, ""},  // no button: the empty text, and the dialog still closes
        {1196, " DINGBAT=\"archive\""},
        {1060, " DINGBAT=\"compressed.document\""},
        {1124, " DINGBAT=\"folder\""},
        {1198, " DINGBAT=\"form\""},
        {1217, " DINGBAT=\"tn3270\""},
        {1220, " DINGBAT=\"unknown.document\""},
        {1221, " DINGBAT=\"uuencoded.document\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        CDingbatDlg dlg;
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            if (c.control) controls.Click(c.control);
        });
        EXPECT_EQ(answer, Built(c.result));
    }
    // Every button writes its own table entry.
    for (std::size_t i = 0; i < kDingbatCount; ++i) {
        // Built anew for each button, so no earlier choice can make a later check pass.
        CDingbatDlg dlg;
        PressOk(dlg, [&](MemoryDialogControls& controls) { controls.Click(kDingbats[i].control); });
        EXPECT_EQ(dlg.m_nDingbat, static_cast<int>(i));
        // After a press that closes the dialog, the built text stays in this member.
        EXPECT_EQ(dlg.m_strTag, std::string(" DINGBAT=\"") + kDingbats[i].name + "\"");
    }
}

TEST(DingbatDlg, AnIndexPastTheTableWritesNothing) {
    CDingbatDlg dlg;
    // The valid indices are 0 to 40, so 41 is the first one past the end.
    dlg.m_nDingbat = static_cast<int>(kDingbatCount);
    // Called directly because a press would first read the radio group and replace the index set
    // above.
    const BuildResult built = dlg.CheckAndBuild();
    // The result holds either the built text or a failure. This shows that it is text, and
    // std::get below would throw if it were not.
    ASSERT_TRUE(std::holds_alternative<std::string>(built));
    EXPECT_EQ(std::get<std::string>(built), "");
}

// An empty heading adds nothing, while blanks count as a heading. The caret always has to end on
// the empty line: with "Fruits" that is 6 characters for the start tag and its line break, 15 for
// the heading element and 2 for its line break, 23 in all.
TEST(ListCommands, InsertTheBlockThenTheHeadingAboveTheEmptyLine) {
    struct Case {
        CommandId command;
        // Stored per row because each of the two dialogs names its own heading control.
        int headingControl;
        const char* heading;
        const char* inserted;
        std::size_t caret;  // from the start of the inserted text
    };
    const Case cases[] = {
        {ID_ORDERED_LIST, COrderedListDlg::kHeading, "", "<OL>\r\n\r\n</OL>", 6},
        {ID_ORDERED_LIST, COrderedListDlg::kHeading, "Fruits", "<OL>\r\n<LH>Fruits</LH>\r\n\r\n</OL>", 23},
        {ID_ORDERED_LIST, COrderedListDlg::kHeading, "  ", "<OL>\r\n<LH>  </LH>\r\n\r\n</OL>", 19},
        {ID_UNORDERED_LIST, CUnorderedListDlg::kHeading, "", "<UL>\r\n\r\n</UL>", 6},
        {ID_UNORDERED_LIST, CUnorderedListDlg::kHeading, "a\"b", "<UL>\r\n<LH>a\"b</LH>\r\n\r\n</UL>", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inserted);
        // The five characters of "[sel]" are selected and must be gone from the result.
        ViewHarness h("x[sel]y", {1, 6});
        h.view.m_strLastUrl = "url";
        h.dialogs.PushOk(
            [&](MemoryDialogControls& controls) { controls.SetText(c.headingControl, c.heading); });
        h.view.ExecuteCommand(c.command);
        EXPECT_EQ(h.text.GetText(), std::string("x") + c.inserted + "y");
        EXPECT_EQ(h.Caret(), 1 + c.caret);
        // Checks that the selection starts at the caret, so the inserted text is not left selected
        // ahead of it.
        EXPECT_EQ(h.text.GetSelection().start, h.Caret());
        EXPECT_EQ(h.view.m_strLastUrl, "url");  // no remembered string is read or stored
    }
}

// Both dialogs are cancelled, as just their opening state is checked. The two answers are queued
// first and used in the order in which the commands run.
TEST(ListCommands, OpenWithTheirPresets) {
    ViewHarness h;
    h.dialogs.PushCancel();
    h.dialogs.PushCancel();
    h.view.ExecuteCommand(ID_ORDERED_LIST);
    h.view.ExecuteCommand(ID_UNORDERED_LIST);
    ASSERT_EQ(h.dialogs.runs.size(), 2u);
    const MemoryDialogControls& ol = h.dialogs.runs[0].shown;
    EXPECT_EQ(ol.GetText(COrderedListDlg::kHeading), "");
    EXPECT_EQ(ol.GetCheck(COrderedListDlg::kCompact), 0);
    EXPECT_EQ(ol.GetCheck(COrderedListDlg::kContinue), 0);
    // Zero is the value that writes no SEQNUM, so pressing OK straight away gives a plain list.
    EXPECT_EQ(ol.GetText(COrderedListDlg::kSeqNum), "0");
    const MemoryDialogControls& ul = h.dialogs.runs[1].shown;
    EXPECT_EQ(ul.GetRadio(CUnorderedListDlg::kWrap), 0);  // "None"
    EXPECT_EQ(ul.GetText(CUnorderedListDlg::kSrc), "");
    EXPECT_EQ(ul.GetText(CUnorderedListDlg::kHeading), "");
}

// Covers the way from a refused press to the document: the dialog stays open, the heading typed
// before survives, and the list is inserted just once.
TEST(ListCommands, ARefusedStartingNumberKeepsTheDialogOpenUntilCorrected) {
    ViewHarness h("ab", {1, 1});
    h.dialogs.Push([](ScriptedDialog& dialog) {
        dialog.controls.SetText(COrderedListDlg::kHeading, "H");
        // Digits followed by a letter are refused as a whole; the 7 is not taken on its own.
        dialog.controls.SetText(COrderedListDlg::kSeqNum, "7x");
        // The answer is not checked here, because each press is recorded and examined after the
        // command has finished.
        dialog.Ok();
        dialog.controls.SetText(COrderedListDlg::kSeqNum, "7");
        dialog.Ok();
    });
    h.view.ExecuteCommand(ID_ORDERED_LIST);
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    const auto& presses = h.dialogs.runs[0].presses;
    // Exactly two presses: the refusal did not close the dialog, and the second one did.
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].outcome, OkOutcome::Refused);
    EXPECT_EQ(presses[0].control, COrderedListDlg::kSeqNum);
    EXPECT_EQ(presses[0].message, NotANumberMessage(0, 65535));
    EXPECT_EQ(presses[1].outcome, OkOutcome::Closed);
    EXPECT_EQ(h.text.GetText(), "a<OL SEQNUM=7>\r\n<LH>H</LH>\r\n\r\n</OL>b");
}

TEST(DingbatCommand, InsertsTheAttributeWithTheCaretAfterIt) {
    // Position 4 is right after "<IMG". The inserted text brings its own leading blank, and the
    // blank already there separates it from SRC.
    ViewHarness h("<IMG SRC=x>", {4, 4});
    h.dialogs.PushOk([](MemoryDialogControls& controls) { controls.Click(1217); });
    h.view.ExecuteCommand(ID_DINGBAT);
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    EXPECT_EQ(h.dialogs.runs[0].shown.GetRadio(CDingbatDlg::kDingbat), -1);  // no button chosen
    EXPECT_EQ(h.text.GetText(), "<IMG DINGBAT=\"tn3270\" SRC=x>");
    // The attribute is 17 characters long, so the caret moves from 4 to 21.
    EXPECT_EQ(h.Caret(), 4 + std::string(" DINGBAT=\"tn3270\"").size());
}

// Empty text is a valid result and differs from a cancel: the dialog closes with OK and the
// insertion still takes place, so a selection is replaced by nothing.
TEST(DingbatCommand, OkWithNoButtonInsertsTheEmptyText) {
    struct Case {
        Selection sel;
        const char* text;
        std::size_t caret;
    };
    // In the first row positions 2 to 4 hold "[b]", which goes away and leaves the caret at 2.
    const Case cases[] = {
        {{2, 5}, "<Ax>", 2},     // the selection is removed
        {{2, 2}, "<A[b]x>", 2},  // no selection: the document is unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ViewHarness h("<A[b]x>", c.sel);
        // Queued without a fill, so OK is pressed on the dialog just as the command opened it.
        h.dialogs.PushOk();
        h.view.ExecuteCommand(ID_DINGBAT);
        ASSERT_EQ(h.dialogs.runs.size(), 1u);
        EXPECT_TRUE(h.dialogs.runs[0].ok);
        EXPECT_EQ(h.text.GetText(), c.text);
        EXPECT_EQ(h.Caret(), c.caret);
    }
}
