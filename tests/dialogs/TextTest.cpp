// Builds and commands of the text and block attribute dialogs: font size, base font, paragraph,
// horizontal rule and tab.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "dialogs/BaseFontDlg.h"
#include "dialogs/BodyDlg.h"
#include "dialogs/FigureDlg.h"
#include "dialogs/FontSizeDlg.h"
#include "dialogs/ImageDlg.h"
#include "dialogs/ParagraphDlg.h"
#include "dialogs/RuleDlg.h"
#include "dialogs/TabDlg.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "tests/support/ViewHarness.h"

using namespace orvane;
using namespace orvane::test;

// Relation 0 writes a plus, 1 a minus, and both 2 and no choice write the bare number. The text is
// first read as a number and checked against 1 to 7, so " +4 " with relation 1 becomes 4 and is
// written as -4, while "-1" is refused whatever the relation.
TEST(FontSizeDlg, WritesTheSizeWithTheSignOfItsRelation) {
    struct Case {
        const char* size;
        int relation;  // -1: no button chosen
        // Holding the complete answer lets built and refused cases share one table and one
        // comparison.
        OkAnswer expect;
    };
    const Case cases[] = {
        {"1", 0, Built("<FONT SIZE=+1></FONT>")},
        {"2", 1, Built("<FONT SIZE=-2></FONT>")},
        {"5", 2, Built("<FONT SIZE=5></FONT>")},
        {"3", -1, Built("<FONT SIZE=3></FONT>")},
        {"7", 0, Built("<FONT SIZE=+7></FONT>")},
        {" +4 ", 1, Built("<FONT SIZE=-4></FONT>")},  // a typed sign is not the relation
        {"0", 0, Refused(CFontSizeDlg::kSize, OutOfRangeMessage(1, 7))},
        {"8", 0, Refused(CFontSizeDlg::kSize, OutOfRangeMessage(1, 7))},
        {"-1", 2, Refused(CFontSizeDlg::kSize, OutOfRangeMessage(1, 7))},
        {"", 0, Refused(CFontSizeDlg::kSize, NotANumberMessage(1, 7))},
        {"two", 0, Refused(CFontSizeDlg::kSize, NotANumberMessage(1, 7))},
    };
    for (const Case& c : cases) {
        // The first operand is made a std::string because two character pointers cannot be joined
        // with a plus.
        SCOPED_TRACE(std::string(c.size) + " / " + std::to_string(c.relation));
        CFontSizeDlg dlg;
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            controls.SetText(CFontSizeDlg::kSize, c.size);
            controls.SetRadio(CFontSizeDlg::kRelation, c.relation);
        });
        EXPECT_EQ(answer, c.expect);
    }
}

// The tag is written from the parsed number and not from the typed text, which is why "03" comes
// out as SIZE=3. It has no end tag and finishes with a line break.
TEST(BaseFontDlg, WritesTheSizeInItsRange) {
    struct Case {
        const char* size;
        OkAnswer expect;
    };
    const Case cases[] = {
        {"1", Built("<BASEFONT SIZE=1>\r\n")},
        {"7", Built("<BASEFONT SIZE=7>\r\n")},
        {"03", Built("<BASEFONT SIZE=3>\r\n")},
        {"0", Refused(CBaseFontDlg::kSize, OutOfRangeMessage(1, 7))},
        {"8", Refused(CBaseFontDlg::kSize, OutOfRangeMessage(1, 7))},
        {"", Refused(CBaseFontDlg::kSize, NotANumberMessage(1, 7))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        CBaseFontDlg dlg;
        const OkAnswer answer = PressOk(
            dlg, [&](MemoryDialogControls& controls) { controls.SetText(CBaseFontDlg::kSize, c.size); });
        EXPECT_EQ(answer, c.expect);
    }
}

// Index 0 and no choice both give the plain tag, so the first two results are equal.
TEST(ParagraphDlg, WritesTheAlignmentOfEachButton) {
    const char* const results[] = {
        "<P>\r\n",                // no button chosen
        "<P>\r\n",                // "None"
        "<P ALIGN=left>\r\n",     // "Left"
        "<P ALIGN=right>\r\n",    // "Right"
        "<P ALIGN=center>\r\n",   // "Center"
        "<P ALIGN=justify>\r\n",  // "Justify"
    };
    // The loop starts at -1 for no button, so the result is found one place further on: -1 reads
    // entry 0 and 4 reads entry 5, the last of the six.
    for (int align = -1; align <= 4; ++align) {
        SCOPED_TRACE(align);
        CParagraphDlg dlg;
        const OkAnswer answer = PressOk(
            dlg, [&](MemoryDialogControls& controls) { controls.SetRadio(CParagraphDlg::kAlign, align); });
        EXPECT_EQ(answer, Built(results[align + 1]));
    }
}

// A size or width of 0, an empty source and an unset check each leave their part out. The first
// row sets everything and so fixes the order: source, size, width, alignment, shade.
TEST(RuleDlg, WritesEachAttributeOnlyWhenSet) {
    struct Case {
        const char* src;
        // This group has no button for "None": index 0 already writes ALIGN=left, and only -1
        // leaves the alignment out.
        int align;  // "Left", "Right", "Center"; -1: none chosen
        int noShade;
        const char* size;
        const char* width;
        // The percent check only adds a sign to a width that is written. It does not change the
        // permitted range, so 1025 with percent is refused against the same 0 to 1024 as a plain
        // width.
        int percent;
        OkAnswer expect;
    };
    const Case cases[] = {
        {"bar.gif", 2, 1, "4", "50", 1,
         Built("<HR SRC=\"bar.gif\" SIZE=4 WIDTH=50% ALIGN=center NOSHADE>\r\n")},
        {"", 0, 0, "0", "0", 0, Built("<HR ALIGN=left>\r\n")},
        {"", -1, 0, "0", "0", 0, Built("<HR>\r\n")},
        {"", 1, 0, "0", "0", 1, Built("<HR ALIGN=right>\r\n")},  // no width: no percent sign
        {"", -1, 0, "0", "100", 1, Built("<HR WIDTH=100%>\r\n")},
        {"", -1, 0, "0", "1024", 0, Built("<HR WIDTH=1024>\r\n")},  // not limited to 100
        {"", -1, 1, "4096", "0", 0, Built("<HR SIZE=4096 NOSHADE>\r\n")},
        {" ", -1, 0, "0", "0", 0, Built("<HR SRC=\" \">\r\n")},            // blanks are not empty
        {"a\"b c", -1, 0, "0", "0", 0, Built("<HR SRC=\"a\"b c\">\r\n")},  // copied unchanged
        {"", 0, 0, "4097", "0", 0, Refused(CRuleDlg::kSize, OutOfRangeMessage(0, 4096))},
        {"", 0, 0, "0", "1025", 1, Refused(CRuleDlg::kWidth, OutOfRangeMessage(0, 1024))},
        {"", 0, 0, "", "0", 0, Refused(CRuleDlg::kSize, NotANumberMessage(0, 4096))},
        // Both numbers wrong: the size comes first in the exchange, so it is the one refused.
        {"", 0, 0, "5000", "x", 0, Refused(CRuleDlg::kSize, OutOfRangeMessage(0, 4096))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.src) + " / " + c.size + " / " + c.width);
        CRuleDlg dlg;
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            controls.SetText(CRuleDlg::kSrc, c.src);
            controls.SetRadio(CRuleDlg::kAlign, c.align);
            controls.SetCheck(CRuleDlg::kNoShade, c.noShade);
            controls.SetText(CRuleDlg::kSize, c.size);
            controls.SetText(CRuleDlg::kWidth, c.width);
            controls.SetCheck(CRuleDlg::kPercent, c.percent);
        });
        EXPECT_EQ(answer, c.expect);
    }
}

// OK passes through two stages. The exchange reads the edits and may refuse one of them; only then
// are the identifier and, for decimal alignment, the separator checked, and a failure there
// carries a message without a control. The identifier check comes first, so with both missing only
// its message appears.
TEST(TabDlg, ChecksTheIdentifierAndDecimalPointThenWritesTheTab) {
    struct Case {
        const char* id;
        // The "Center" button is written as ALIGN=middle, unlike the center of the paragraph and
        // rule dialogs.
        int align;  // "None", "Left", "Center", "Right", "Decimal"; -1: none chosen
        // Required only for alignment 4, and written only then.
        const char* point;
        const char* indent;
        // Chooses the name of the identifier's attribute: TO when checked, ID when not.
        int to;
        OkAnswer expect;
    };
    const char* const kNoId = "You must supply the tab ID!";
    const char* const kNoPoint = "You must supply a decimal separator for decimal alignment!";
    // An indent of 0 is left out. A single blank passes as an identifier, so the row for it
    // expects two spaces after "ID=": the blank itself and the separator before ALIGN.
    const Case cases[] = {
        {"t1", 0, "", "0", 0, Built("<TAB ID=t1>\r\n")},
        {"t1", 4, ",", "4", 1, Built("<TAB TO=t1 INDENT=4 ALIGN=decimal DP=\",\">\r\n")},
        {"t1", -1, "", "0", 0, Built("<TAB ID=t1>\r\n")},
        {"t1", 1, "", "0", 0, Built("<TAB ID=t1 ALIGN=left>\r\n")},
        {"t1", 2, "", "0", 0, Built("<TAB ID=t1 ALIGN=middle>\r\n")},
        {"t1", 3, ".", "1024", 0,
         Built("<TAB ID=t1 INDENT=1024 ALIGN=right>\r\n")},       // point kept, not written
        {"my tab", 0, "", "0", 1, Built("<TAB TO=my tab>\r\n")},  // unquoted, unchanged
        {" ", 4, "\"", "0", 0, Built("<TAB ID=  ALIGN=decimal DP=\"\"\">\r\n")},
        {"", 0, "", "0", 0, Failed(kNoId)},
        {"", 4, "", "0", 0, Failed(kNoId)},  // only the first failure is told
        {"t1", 4, "", "0", 0, Failed(kNoPoint)},
        {"t1", 0, "", "1025", 0, Refused(CTabDlg::kIndent, OutOfRangeMessage(0, 1024))},
        {"t1", 1, ".,", "0", 0, Refused(CTabDlg::kDecimalPoint, TooLongMessage(1))},
        // The decimal point is read before the indent, and both before the identifier is checked.
        {"", 1, ".,", "x", 0, Refused(CTabDlg::kDecimalPoint, TooLongMessage(1))},
        {"", 1, "", "x", 0, Refused(CTabDlg::kIndent, NotANumberMessage(0, 1024))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " / " + std::to_string(c.align) + " / " + c.point + " / " +
                     c.indent);
        CTabDlg dlg;
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            controls.SetText(CTabDlg::kTabId, c.id);
            controls.SetRadio(CTabDlg::kAlign, c.align);
            controls.SetText(CTabDlg::kDecimalPoint, c.point);
            controls.SetText(CTabDlg::kIndent, c.indent);
            controls.SetCheck(CTabDlg::kTo, c.to);
        });
        EXPECT_EQ(answer, c.expect);
        // Only an accepted dialog is examined further. Its member must hold the typed separator
        // even where the tag omits it, as in the row with "." and right alignment.
        if (c.expect.outcome == OkOutcome::Closed) {
            EXPECT_EQ(dlg.m_strDecimalPoint, c.point);
        }
    }
}

TEST(TextDialogTemplates, RadioGroupsHoldTheirButtonsAndClicksReadBack) {
    // Clicking the last button of each group must read back as its index: the group neither stops
    // early nor runs into the next controls (the tab's decimal-point edit comes after OK and Cancel).
    struct Case {
        int templateId;
        int firstId;
        int lastId;
        int count;
    };
    const Case cases[] = {
        {CFontSizeDlg::kTemplate, CFontSizeDlg::kRelation, 1019, 3},
        {CParagraphDlg::kTemplate, CParagraphDlg::kAlign, 1057, 5},
        {CRuleDlg::kTemplate, CRuleDlg::kAlign, 1054, 3},
        {CTabDlg::kTemplate, CTabDlg::kAlign, 1057, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        const DialogTemplate* tmpl = FindDialogTemplate(c.templateId);
        // The pointer is dereferenced just below, so a missing template has to end the test here.
        ASSERT_NE(tmpl, nullptr);
        EXPECT_EQ(RadioGroup(*tmpl, c.firstId).size(), static_cast<std::size_t>(c.count));
        MemoryDialogControls controls(*tmpl);
        // For the paragraph group of five, clicking the last button must read back as 4. Clicking
        // the first one afterwards must bring the index back to 0, which shows that the choice
        // moves within the same group.
        controls.Click(c.lastId);
        EXPECT_EQ(controls.GetRadio(c.firstId), c.count - 1);
        controls.Click(c.firstId);
        EXPECT_EQ(controls.GetRadio(c.firstId), 0);
    }
    const DialogTemplate* tab = FindDialogTemplate(CTabDlg::kTemplate);
    ASSERT_NE(tab, nullptr);
    // Confirms that the edit really is the last item of the template, behind the group, so the
    // click test above does cover a group followed by other controls.
    EXPECT_EQ(tab->items.back().id, CTabDlg::kDecimalPoint);
}

// One dialog run covers a refusal, a correction and the insertion. The caret belongs between the
// start and end tags: 1 character before the element plus the 14 of the start tag gives 15.
TEST(FontSizeCommand, OpensWithPlusOneAndLeavesTheCaretInsideTheElement) {
    ViewHarness h("a[sel]b", {1, 6});
    h.dialogs.Push([](ScriptedDialog& dialog) {
        dialog.controls.SetText(CFontSizeDlg::kSize, "8");
        EXPECT_EQ(dialog.Ok().outcome, OkOutcome::Refused);  // stays open
        dialog.controls.SetText(CFontSizeDlg::kSize, "3");
        // The middle button of the group has index 1, which writes the minus sign.
        dialog.controls.Click(1018);  // "Negative"
        dialog.Ok();
    });
    h.view.ExecuteCommand(ID_FONT_SIZE);
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    // What was shown on opening is unaffected by the script's later typing, so it still reads "1"
    // and not "8" or "3".
    EXPECT_EQ(h.dialogs.runs[0].shown.GetText(CFontSizeDlg::kSize), "1");
    EXPECT_EQ(h.dialogs.runs[0].shown.GetRadio(CFontSizeDlg::kRelation), 0);
    EXPECT_EQ(h.text.GetText(), "a<FONT SIZE=-3></FONT>b");  // replaced, not wrapped
    EXPECT_EQ(h.Caret(), 1 + std::string("<FONT SIZE=-3>").size());
}

TEST(FontSizeCommand, PresetsAloneInsertPlusOne) {
    ViewHarness h("", {0, 0});
    h.dialogs.PushOk();
    h.view.ExecuteCommand(ID_FONT_SIZE);
    EXPECT_EQ(h.text.GetText(), "<FONT SIZE=+1></FONT>");
    EXPECT_EQ(h.Caret(), std::string("<FONT SIZE=+1>").size());
}

// Unlike the font size element, these tags have no end tag, so the caret goes behind the whole
// insertion, line break included. For the base font that is 1 + 19 = 20.
TEST(TextBlockCommands, PresetsAloneInsertTheirTextAndLeaveTheCaretAfterIt) {
    struct Case {
        std::uint16_t command;
        int shownId;  // an edit showing `shown`, or the first button of a group showing index 0
        // A null pointer marks a dialog whose radio group is checked in place of an edit.
        const char* shown;
        const char* inserted;
    };
    // Each group opens on index 0, but with different effect: for the paragraph that is "None" and
    // writes nothing, for the rule it is "Left" and writes ALIGN=left.
    const Case cases[] = {
        {ID_BASE_FONT, CBaseFontDlg::kSize, "1", "<BASEFONT SIZE=1>\r\n"},
        {ID_PARAGRAPH, CParagraphDlg::kAlign, nullptr, "<P>\r\n"},
        {ID_RULE, CRuleDlg::kAlign, nullptr, "<HR ALIGN=left>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ViewHarness h("a[sel]b", {1, 6});
        h.dialogs.PushOk();
        h.view.ExecuteCommand(c.command);
        ASSERT_EQ(h.dialogs.runs.size(), 1u);
        if (c.shown) {
            EXPECT_EQ(h.dialogs.runs[0].shown.GetText(c.shownId), c.shown);
        } else {
            EXPECT_EQ(h.dialogs.runs[0].shown.GetRadio(c.shownId), 0);
        }
        EXPECT_EQ(h.text.GetText(), std::string("a") + c.inserted + "b");
        EXPECT_EQ(h.Caret(), 1 + std::string(c.inserted).size());
    }
}

// Three dialogs are queued up front and used up in order, one for each command. The first replaces
// the remembered image, the second empties it, and the third is cancelled because it serves only
// to read the value offered.
TEST(RuleCommand, OffersTheLastImageAndStoresWhatWasConfirmedEvenEmpty) {
    ViewHarness h("", {0, 0});
    h.view.m_strLastImage = "pic.gif";
    h.dialogs.PushOk([](MemoryDialogControls& controls) { controls.SetText(CRuleDlg::kSrc, "bar.gif"); });
    h.dialogs.PushOk([](MemoryDialogControls& controls) { controls.SetText(CRuleDlg::kSrc, ""); });
    h.dialogs.PushCancel();

    h.view.ExecuteCommand(ID_RULE);
    EXPECT_EQ(h.dialogs.runs[0].shown.GetText(CRuleDlg::kSrc), "pic.gif");
    EXPECT_EQ(h.view.m_strLastImage, "bar.gif");
    EXPECT_EQ(h.text.GetText(), "<HR SRC=\"bar.gif\" ALIGN=left>\r\n");

    h.view.ExecuteCommand(ID_RULE);
    EXPECT_EQ(h.dialogs.runs[1].shown.GetText(CRuleDlg::kSrc), "bar.gif");
    EXPECT_EQ(h.view.m_strLastImage, "");  // an empty confirmed source empties it for the others too

    h.view.ExecuteCommand(ID_RULE);
    ASSERT_EQ(h.dialogs.runs.size(), 3u);
    EXPECT_EQ(h.dialogs.runs[2].shown.GetText(CRuleDlg::kSrc), "");
    // The text holds the two confirmed rules and nothing from the cancelled run.
    EXPECT_EQ(h.text.GetText(), "<HR SRC=\"bar.gif\" ALIGN=left>\r\n<HR ALIGN=left>\r\n");
}

// The remembered image is followed through the commands themselves, without setting the view's
// member directly: the image dialog stores it, the rule dialog finds it and confirms an empty one.
TEST(RuleCommand, SharesTheLastImageWithTheOtherImageCommands) {
    ViewHarness h;
    h.dialogs.PushOk([](MemoryDialogControls& controls) { controls.SetText(CImageDlg::kSrc, "pic.gif"); });
    h.dialogs.PushOk([](MemoryDialogControls& controls) {
        EXPECT_EQ(controls.GetText(CRuleDlg::kSrc), "pic.gif");  // confirmed in the image dialog
        controls.SetText(CRuleDlg::kSrc, "");
    });
    h.view.ExecuteCommand(ID_IMAGE);
    h.view.ExecuteCommand(ID_RULE);
    // Both queued scripts must have run, since the expectation on the offered source sits inside
    // the second one.
    ASSERT_EQ(h.dialogs.runs.size(), 2u);
    // The rule's empty source is what the body, image and figure commands offer next.
    const std::pair<CommandId, int> next[] = {
        {ID_BODY, CBodyDlg::kBackground}, {ID_IMAGE, CImageDlg::kSrc}, {ID_FIGURE, CFigureDlg::kSrc}};
    for (const auto& [command, src] : next) {
        // Cancelling keeps this pass from confirming a source of its own, so the next command
        // still meets the value left by the rule.
        h.dialogs.PushCancel();
        h.view.ExecuteCommand(command);
        // The newest run belongs to the command just executed. The command number is added to the
        // message because the loop sets no trace.
        EXPECT_EQ(h.dialogs.runs.back().shown.GetText(src), "") << command;
    }
}

// The three scripts cover a failed and abandoned dialog, a failed and corrected one, and one
// confirmed unchanged. The remembered identifier may move from "t1" to "t2" only with the second.
TEST(TabCommand, OffersTheLastIdentifierAndStoresItOnlyAfterOk) {
    ViewHarness h("x", {1, 1});
    h.view.m_strLastTabId = "t1";
    h.dialogs.Push([](ScriptedDialog& dialog) {
        dialog.controls.SetText(CTabDlg::kTabId, "");
        EXPECT_EQ(dialog.Ok(), Failed("You must supply the tab ID!"));
        // Cancelled after the failure: nothing stored, nothing inserted.
    });
    h.dialogs.Push([](ScriptedDialog& dialog) {
        dialog.controls.SetText(CTabDlg::kTabId, "t2");
        dialog.controls.Click(1057);  // "Decimal"
        // "Decimal" is chosen while the separator is still empty, so this OK fails. The dialog
        // stays open, and the comma typed next lets the following OK succeed.
        EXPECT_EQ(dialog.Ok().outcome, OkOutcome::Failed);
        dialog.controls.SetText(CTabDlg::kDecimalPoint, ",");
        dialog.Ok();
    });
    h.dialogs.PushOk();  // straight away: the same identifier again

    h.view.ExecuteCommand(ID_TAB);
    EXPECT_EQ(h.dialogs.runs[0].shown.GetText(CTabDlg::kTabId), "t1");
    EXPECT_EQ(h.dialogs.runs[0].shown.GetRadio(CTabDlg::kAlign), 0);
    EXPECT_EQ(h.view.m_strLastTabId, "t1");
    EXPECT_EQ(h.text.GetText(), "x");

    h.view.ExecuteCommand(ID_TAB);
    EXPECT_EQ(h.view.m_strLastTabId, "t2");
    EXPECT_EQ(h.text.GetText(), "x<TAB ID=t2 ALIGN=decimal DP=\",\">\r\n");

    h.view.ExecuteCommand(ID_TAB);
    ASSERT_EQ(h.dialogs.runs.size(), 3u);
    EXPECT_EQ(h.dialogs.runs[2].shown.GetText(CTabDlg::kTabId), "t2");
    // The last tag has no alignment or separator although the run before used both: only the
    // identifier carries over from one run to the next. Each tag goes in at the caret left behind
    // the previous one.
    const std::string expected = "x<TAB ID=t2 ALIGN=decimal DP=\",\">\r\n<TAB ID=t2>\r\n";
    EXPECT_EQ(h.text.GetText(), expected);
    EXPECT_EQ(h.Caret(), expected.size());
}
