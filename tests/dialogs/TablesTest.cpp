// Builds and commands of the Table and Table Element dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/TableDlg.h"
#include "dialogs/TableElementDlg.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "tests/support/ViewHarness.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// The control numbers of a radio group as the template's group rule finds it.
std::vector<int> GroupIds(int templateId, int firstId) {
    // The ids are kept in the order RadioGroup yields them, because a button's place in its group
    // is the index that SetRadio and GetRadio use. The template must exist, as the lookup's result
    // is dereferenced directly.
    std::vector<int> ids;
    for (const DialogItem* item : RadioGroup(*FindDialogTemplate(templateId), firstId))
        ids.push_back(item->id);
    return ids;
}

}  // namespace

// Whole id lists are compared, so a missing, extra or swapped button fails the case. The position
// matters to the builders: the alignment group of template 137 has seven ids, so its indices run
// from 0 to 6, and the build test below expects index 6 to be written as bleedright.
TEST(TableTemplates, RadioGroupsHoldExactlyTheirButtons) {
    // The indices written depend on each group holding its own buttons, in order, and no others.
    struct Case {
        int templateId;
        int firstId;
        std::vector<int> ids;
    };
    // The ids stand in template order, not numeric order: in the last row 1197 comes before 1120.
    // An id also has a meaning only within its template, since 1106 and 1107 are unit buttons in
    // 137 but alignment buttons in 138.
    const Case cases[] = {
        {137, CTableDlg::kAlign, {1225, 1053, 1054, 1056, 1057, 1058, 1059}},
        {137, CTableDlg::kUnits, {1227, 1106, 1107}},
        {138, CTableElementDlg::kType, {1230, 1053, 1054}},
        {138, CTableElementDlg::kVAlign, {1235, 1122, 1123, 1124}},
        {138, CTableElementDlg::kAlign, {1234, 1060, 1106, 1107, 1108, 1197, 1120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstId);
        EXPECT_EQ(GroupIds(c.templateId, c.firstId), c.ids);
    }
}

// Each row fills a fresh dialog, presses OK and compares the complete text, so attribute order,
// quoting and line breaks are all fixed. In the second row alignment 2 gives center, units 2 gives
// relative, and the padding of 0 leaves CELLPADDING out.
TEST(TableDlg, BuildsTheTableElementInItsAttributeOrder) {
    struct Case {
        // Indices of the chosen radio buttons, with -1 for none. Index 0 writes no attribute in
        // either group, just like -1.
        int align, units;
        // Numbers are given as text because they go into edit controls. A width or padding of "0"
        // drops its attribute, while the border is written regardless.
        const char *border, *width, *padding, *colSpec, *decimalPoint;
        int noFlow, noWrap;
        // The expected text also labels the case in a failure trace.
        const char* result;
    };
    const Case cases[] = {
        // The command's starting values: the border is written even when 0.
        {0, 0, "0", "0", "0", "", "", 0, 0, "<TABLE BORDER=0>\r\n\r\n</TABLE>"},
        {2, 2, "1", "80", "0", "L20 C30", ".", 1, 1,
         "<TABLE BORDER=1 WIDTH=80 UNITS=relative ALIGN=center COLSPEC=\"L20 C30\" DP=\".\" NOFLOW "
         "NOWRAP>\r\n\r\n"
         "</TABLE>"},
        // Units without a width are still written.
        {0, 1, "0", "0", "0", "", "", 0, 0, "<TABLE BORDER=0 UNITS=en>\r\n\r\n</TABLE>"},
        // A decimal point without a column specification is left out.
        {0, 0, "0", "0", "0", "", ",", 0, 0, "<TABLE BORDER=0>\r\n\r\n</TABLE>"},
        // Every bound at its maximum, blanks and a quote copied unchanged.
        {6, 1, "4096", "4096", "1024", " ", "\"", 0, 1,
         "<TABLE BORDER=4096 WIDTH=4096 CELLPADDING=1024 UNITS=en ALIGN=bleedright COLSPEC=\" \" DP=\"\"\" "
         "NOWRAP>\r\n\r\n</TABLE>"},
        {1, 0, "2", "0", "3", "", "", 1, 0,
         "<TABLE BORDER=2 CELLPADDING=3 ALIGN=left NOFLOW>\r\n\r\n</TABLE>"},
        {3, 0, "0", "0", "0", "", "", 0, 0, "<TABLE BORDER=0 ALIGN=right>\r\n\r\n</TABLE>"},
        {4, 0, "0", "0", "0", "", "", 0, 0, "<TABLE BORDER=0 ALIGN=justify>\r\n\r\n</TABLE>"},
        {5, 0, "0", "0", "0", "", "", 0, 0, "<TABLE BORDER=0 ALIGN=bleedleft>\r\n\r\n</TABLE>"},
        // No button chosen in either group writes neither attribute.
        {-1, -1, "0", "50", "0", "", "", 0, 0, "<TABLE BORDER=0 WIDTH=50>\r\n\r\n</TABLE>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        CTableDlg dlg;
        // All nine controls are set in each case, so the outcome does not depend on the values a
        // new dialog starts with.
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            controls.SetRadio(CTableDlg::kAlign, c.align);
            controls.SetRadio(CTableDlg::kUnits, c.units);
            controls.SetText(CTableDlg::kBorder, c.border);
            controls.SetText(CTableDlg::kWidth, c.width);
            controls.SetText(CTableDlg::kCellPadding, c.padding);
            controls.SetText(CTableDlg::kColSpec, c.colSpec);
            controls.SetText(CTableDlg::kDecimalPoint, c.decimalPoint);
            controls.SetCheck(CTableDlg::kNoFlow, c.noFlow);
            controls.SetCheck(CTableDlg::kNoWrap, c.noWrap);
        });
        EXPECT_EQ(answer, Built(c.result));
    }
}

// Only the listed edits are changed, and the rest keep their starting values, so the refusal must
// come from what was typed. When two entries are bad, the one read first in the exchange is
// reported: decimal point, then width, then cell padding.
TEST(TableDlg, RefusesInExchangeOrderWithTheFrameworkMessages) {
    struct Entry {
        int id;
        const char* text;
    };
    struct Case {
        // The order of the entries has no influence on the result: one row types the bad cell
        // padding before the bad width, and the width is still the one refused.
        std::vector<Entry> typed;
        int control;
        std::string message;
    };
    // The numbers lie one past their limits, 4097 and 1025, while the build test accepts 4096 and
    // 1024, so both sides of each bound are covered. Empty text and "4x" get the other message,
    // which names the same range.
    const Case cases[] = {
        {{{CTableDlg::kBorder, "4097"}}, CTableDlg::kBorder, OutOfRangeMessage(0, 4096)},
        {{{CTableDlg::kBorder, ""}}, CTableDlg::kBorder, NotANumberMessage(0, 4096)},
        {{{CTableDlg::kWidth, "5000"}}, CTableDlg::kWidth, OutOfRangeMessage(0, 4096)},
        {{{CTableDlg::kCellPadding, "1025"}}, CTableDlg::kCellPadding, OutOfRangeMessage(0, 1024)},
        {{{CTableDlg::kCellPadding, "4x"}}, CTableDlg::kCellPadding, NotANumberMessage(0, 1024)},
        {{{CTableDlg::kDecimalPoint, ".,"}}, CTableDlg::kDecimalPoint, TooLongMessage(1)},
        // Two at once: the width is read before the cell padding, the decimal point before the width,
        // although the tab order has them the other way round.
        {{{CTableDlg::kCellPadding, "1025"}, {CTableDlg::kWidth, "5000"}},
         CTableDlg::kWidth,
         OutOfRangeMessage(0, 4096)},
        {{{CTableDlg::kWidth, "5000"}, {CTableDlg::kDecimalPoint, ".."}},
         CTableDlg::kDecimalPoint,
         TooLongMessage(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CTableDlg dlg;
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            for (const Entry& e : c.typed) controls.SetText(e.id, e.text);
        });
        EXPECT_EQ(answer, Refused(c.control, c.message));
    }
}

TEST(TableCommand, StartsOnNoneAndPixelsAndPutsTheCaretOnTheEmptyLine) {
    // The selection from 2 to 7 covers exactly "[sel]", so the final text shows that the element
    // replaces the selection and does not wrap it.
    ViewHarness h("ab[sel]cd", {2, 7});
    h.view.m_strLastUrl = "url";
    // The script is queued before the command runs, since the command is what opens the dialog. A
    // refused OK returns to the script with the dialog still up, so the same run can correct the
    // width and confirm.
    h.dialogs.Push([](ScriptedDialog& dialog) {
        dialog.controls.SetText(CTableDlg::kWidth, "5000");
        const OkAnswer refused = dialog.Ok();  // stays open
        EXPECT_EQ(refused.outcome, OkOutcome::Refused);
        EXPECT_EQ(refused.control, CTableDlg::kWidth);
        dialog.controls.SetText(CTableDlg::kWidth, "80");
        EXPECT_EQ(dialog.Ok().outcome, OkOutcome::Closed);
    });
    h.view.ExecuteCommand(ID_TABLE);
    // Two presses of OK still count as one run. The check is an ASSERT because the next line
    // indexes the first run.
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    // These are the values from before the script typed anything: the width reads "0" here
    // although 5000 and then 80 were entered.
    const MemoryDialogControls& shown = h.dialogs.runs[0].shown;
    EXPECT_EQ(shown.GetRadio(CTableDlg::kAlign), 0);
    EXPECT_EQ(shown.GetRadio(CTableDlg::kUnits), 0);
    EXPECT_EQ(shown.GetText(CTableDlg::kBorder), "0");
    EXPECT_EQ(shown.GetText(CTableDlg::kWidth), "0");
    EXPECT_EQ(shown.GetText(CTableDlg::kCellPadding), "0");
    EXPECT_EQ(shown.GetCheck(CTableDlg::kNoFlow), 0);
    EXPECT_EQ(h.text.GetText(), "ab<TABLE BORDER=0 WIDTH=80>\r\n\r\n</TABLE>cd");
    // The opening tag has 25 characters and its line break 2, so the caret lands at 2 + 27 = 29,
    // between the two line breaks.
    EXPECT_EQ(h.Caret(), 2 + std::string("<TABLE BORDER=0 WIDTH=80>\r\n").size());
    // The selection must begin at the caret, which rules out inserted text left selected in front
    // of it.
    EXPECT_EQ(h.text.GetSelection().start, h.Caret());
    EXPECT_EQ(h.view.m_strLastUrl, "url");
}

// The tag stands alone, with no end tag and no line break. Row span is written first even though
// the exchange reads the column span first: spans of 3 columns and 2 rows become ROWSPAN=2
// COLSPAN=3.
TEST(TableElementDlg, BuildsTheStartTagWithRowSpanBeforeColumnSpan) {
    struct Case {
        // Type 0, 1 and 2 give TD, TR and TH. For the two alignments, 0 and -1 both leave the
        // attribute out, and the alignment words follow the same index order as in the table
        // dialog.
        int type, vAlign, align;
        const char *colSpan, *rowSpan, *colSpec, *decimalPoint;
        int noWrap;
        const char* result;
    };
    const Case cases[] = {
        {0, 0, 0, "0", "0", "", "", 0, "<TD>"},
        {1, 0, 0, "0", "0", "", "", 0, "<TR>"},
        {2, 2, 2, "3", "2", "", "", 0, "<TH ROWSPAN=2 COLSPAN=3 VALIGN=middle ALIGN=center>"},
        // A row takes the same attributes as a cell; both spans at their maximum.
        {1, 1, 1, "100", "100", "", "", 0, "<TR ROWSPAN=100 COLSPAN=100 VALIGN=top ALIGN=left>"},
        {0, 3, 3, "0", "4", "L20 C30", ".", 1,
         "<TD ROWSPAN=4 VALIGN=bottom ALIGN=right COLSPEC=\"L20 C30\" DP=\".\" NOWRAP>"},
        {0, 0, 4, "1", "0", " ", "\"", 0, "<TD COLSPAN=1 ALIGN=justify COLSPEC=\" \" DP=\"\"\">"},
        {0, 0, 5, "0", "0", "", ",", 0, "<TD ALIGN=bleedleft>"},  // no DP without COLSPEC
        {2, 0, 6, "0", "0", "a\"b", "", 0, "<TH ALIGN=bleedright COLSPEC=\"a\"b\">"},
        {0, -1, -1, "0", "0", "", "", 1, "<TD NOWRAP>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        CTableElementDlg dlg;
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            controls.SetRadio(CTableElementDlg::kType, c.type);
            controls.SetRadio(CTableElementDlg::kVAlign, c.vAlign);
            controls.SetRadio(CTableElementDlg::kAlign, c.align);
            controls.SetText(CTableElementDlg::kColSpan, c.colSpan);
            controls.SetText(CTableElementDlg::kRowSpan, c.rowSpan);
            controls.SetText(CTableElementDlg::kColSpec, c.colSpec);
            controls.SetText(CTableElementDlg::kDecimalPoint, c.decimalPoint);
            controls.SetCheck(CTableElementDlg::kNoWrap, c.noWrap);
        });
        EXPECT_EQ(answer, Built(c.result));
    }
}

// The two rows with a pair of bad entries together fix the whole reading order: column span before
// decimal point, and decimal point before row span. "-1" is a number, so it gets the range message
// and not the one for text that is no number.
TEST(TableElementDlg, RefusesInExchangeOrderWithTheFrameworkMessages) {
    struct Entry {
        int id;
        const char* text;
    };
    struct Case {
        std::vector<Entry> typed;
        int control;
        std::string message;
    };
    const Case cases[] = {
        {{{CTableElementDlg::kColSpan, "101"}}, CTableElementDlg::kColSpan, OutOfRangeMessage(0, 100)},
        {{{CTableElementDlg::kRowSpan, "101"}}, CTableElementDlg::kRowSpan, OutOfRangeMessage(0, 100)},
        {{{CTableElementDlg::kRowSpan, "two"}}, CTableElementDlg::kRowSpan, NotANumberMessage(0, 100)},
        {{{CTableElementDlg::kDecimalPoint, "ab"}}, CTableElementDlg::kDecimalPoint, TooLongMessage(1)},
        // The decimal point is read before the row span, the column span before both.
        {{{CTableElementDlg::kRowSpan, "101"}, {CTableElementDlg::kDecimalPoint, "ab"}},
         CTableElementDlg::kDecimalPoint,
         TooLongMessage(1)},
        {{{CTableElementDlg::kDecimalPoint, "ab"}, {CTableElementDlg::kColSpan, "-1"}},
         CTableElementDlg::kColSpan,
         OutOfRangeMessage(0, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CTableElementDlg dlg;
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            for (const Entry& e : c.typed) controls.SetText(e.id, e.text);
        });
        EXPECT_EQ(answer, Refused(c.control, c.message));
    }
}

TEST(TableElementCommand, StartsOnTheFirstButtonsAndLeavesTheCaretAfterTheTag) {
    // Offsets 4 to 9 select "[sel]" between the row tags, so the cell has to appear inside the
    // row.
    ViewHarness h("<TR>[sel]</TR>", {4, 9});
    h.view.m_strLastTabId = "tab";
    h.dialogs.Push([](ScriptedDialog& dialog) {
        dialog.controls.SetText(CTableElementDlg::kColSpan, "101");
        EXPECT_EQ(dialog.Ok().outcome, OkOutcome::Refused);  // stays open
        dialog.controls.SetText(CTableElementDlg::kColSpan, "2");
        EXPECT_EQ(dialog.Ok().outcome, OkOutcome::Closed);
    });
    h.view.ExecuteCommand(ID_TABLE_ELEMENT);
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    const MemoryDialogControls& shown = h.dialogs.runs[0].shown;
    EXPECT_EQ(shown.GetRadio(CTableElementDlg::kType), 0);
    EXPECT_EQ(shown.GetRadio(CTableElementDlg::kVAlign), 0);
    EXPECT_EQ(shown.GetRadio(CTableElementDlg::kAlign), 0);
    EXPECT_EQ(shown.GetText(CTableElementDlg::kColSpan), "0");
    EXPECT_EQ(shown.GetText(CTableElementDlg::kRowSpan), "0");
    EXPECT_EQ(h.text.GetText(), "<TR><TD COLSPAN=2></TR>");
    // The expected prefix includes the row tag already in the text: 4 characters plus the 14 of
    // the new tag put the caret at 18.
    EXPECT_EQ(h.Caret(), std::string("<TR><TD COLSPAN=2>").size());
    // The command must leave the identifier remembered for the tab dialog alone.
    EXPECT_EQ(h.view.m_strLastTabId, "tab");
}

// Confirming the opening values without a change also shows that spans of 0 write no attribute.
// The caret at 4 is the length of "<TD>".
TEST(TableElementCommand, ConfirmedAtOnceInsertsADataCell) {
    ViewHarness h("", {0, 0});
    h.dialogs.PushOk();
    h.view.ExecuteCommand(ID_TABLE_ELEMENT);
    EXPECT_EQ(h.text.GetText(), "<TD>");
    EXPECT_EQ(h.Caret(), 4u);
}
