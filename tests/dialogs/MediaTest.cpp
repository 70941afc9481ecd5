// Builds and commands of the Marquee and Background Sound dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/MarqueeDlg.h"
#include "dialogs/SoundDlg.h"
#include "framework/DataExchange.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "tests/support/ViewHarness.h"

using namespace orvane;
using namespace orvane::test;

// Tests the Marquee and Background Sound dialogs on two levels. The table tests fill a new
// dialog's in-memory controls, press OK and compare the whole answer: the built text, a refusal
// naming a control, or a failed build with its message. The command tests run the same dialogs
// from the view with a scripted user and check the document text and the caret or selection
// afterwards. The script has to be pushed before the command is executed, because the dialog runs
// inside that call.
TEST(MarqueeDlg, EachRadioGroupHoldsExactlyTheButtonsOfItsBox) {
    const DialogTemplate* tmpl = FindDialogTemplate(CMarqueeDlg::kTemplate);
    // A fatal check, since the loop below dereferences the pointer.
    ASSERT_NE(tmpl, nullptr);
    struct Case {
        int firstId;
        std::vector<int> ids;
    };
    // The order of the numbers counts as well as the membership, because a group's value is the
    // position of its chosen button: 1054 is position 2 of the behaviour group.
    const Case cases[] = {
        {CMarqueeDlg::kBehavior, {1061, 1053, 1054}},
        {CMarqueeDlg::kDirection, {1063, 1059}},
        {CMarqueeDlg::kAlign, {1084, 1056, 1057}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstId);
        std::vector<int> ids;
        for (const DialogItem* item : RadioGroup(*tmpl, c.firstId)) ids.push_back(item->id);
        EXPECT_EQ(ids, c.ids);
    }
}

namespace {

// The Marquee dialog's controls as the user fills them: buttons to click (0 for none), numbers as typed.
struct MarqueeInput {
    // The defaults are the first button of each group and zero numbers, so a case names just what
    // differs from them. Designated initializers must follow the declaration order, so moving a
    // field here breaks the cases that name it.
    int behavior = 1061;
    int direction = 1063;
    const char* loop = "0";
    // Takes precedence over the typed loop: "3" with this set gives LOOP=INFINITE.
    int infinite = 0;
    const char* amount = "0";
    const char* delay = "0";
    const char* bgColor = "";
    const char* width = "0";
    // Adds a percent sign to a width other than zero, so "50" gives WIDTH=50%. The number's range
    // stays the same.
    int widthPercent = 0;
    const char* height = "0";
    int heightPercent = 0;
    const char* hSpace = "0";
    const char* vSpace = "0";
    int align = 1084;
};

// Sets the text fields and check boxes even where the input holds a default, so a case does not
// depend on what the dialog showed before.
void FillMarquee(MemoryDialogControls& controls, const MarqueeInput& in) {
    // Buttons are clicked by control number, not by position in the group. A 0 is skipped, which
    // leaves that group as it was.
    for (int button : {in.behavior, in.direction, in.align})
        if (button) controls.Click(button);
    // Numbers go in as text, so that a case can hold input no number field could store, such as
    // "x" or "65536".
    controls.SetText(CMarqueeDlg::kLoop, in.loop);
    controls.SetCheck(CMarqueeDlg::kLoopInfinite, in.infinite);
    controls.SetText(CMarqueeDlg::kAmount, in.amount);
    controls.SetText(CMarqueeDlg::kDelay, in.delay);
    controls.SetText(CMarqueeDlg::kBgColor, in.bgColor);
    controls.SetText(CMarqueeDlg::kWidth, in.width);
    controls.SetCheck(CMarqueeDlg::kWidthPercent, in.widthPercent);
    controls.SetText(CMarqueeDlg::kHeight, in.height);
    controls.SetCheck(CMarqueeDlg::kHeightPercent, in.heightPercent);
    controls.SetText(CMarqueeDlg::kHSpace, in.hSpace);
    controls.SetText(CMarqueeDlg::kVSpace, in.vSpace);
}

}  // namespace

TEST(MarqueeDlg, WritesTheStartTagInItsAttributeOrder) {
    struct Case {
        MarqueeInput in;
        const char* result;
    };
    // The first case shows the minimum: the first behaviour button and zero numbers write nothing,
    // while the first direction and alignment are written out.
    const Case cases[] = {
        {{}, "<MARQUEE DIRECTION=left ALIGN=top>\r\n\r\n</MARQUEE>"},
        {{.behavior = 1054,
          .direction = 1059,
          .loop = "3",
          .amount = "10",
          .delay = "85",
          .bgColor = "yellow",
          .width = "50",
          .widthPercent = 1,
          .height = "20",
          .hSpace = "4",
          .vSpace = "2",
          .align = 1057},
         "<MARQUEE BEHAVIOR=alternate DIRECTION=right LOOP=3 SCROLLAMOUNT=10 SCROLLDELAY=85 "
         "BGCOLOR=\"yellow\" "
         "WIDTH=50% HEIGHT=20 HSPACE=4 VSPACE=2 ALIGN=bottom>\r\n\r\n</MARQUEE>"},
        {{.behavior = 1053, .align = 1056},
         "<MARQUEE BEHAVIOR=slide DIRECTION=left ALIGN=middle>\r\n\r\n</MARQUEE>"},
        {{.loop = "3", .infinite = 1}, "<MARQUEE DIRECTION=left LOOP=INFINITE ALIGN=top>\r\n\r\n</MARQUEE>"},
        {{.loop = "40000"}, "<MARQUEE DIRECTION=left LOOP=40000 ALIGN=top>\r\n\r\n</MARQUEE>"},  // unsigned
        {{.width = "0", .widthPercent = 1, .height = "0", .heightPercent = 1},
         "<MARQUEE DIRECTION=left ALIGN=top>\r\n\r\n</MARQUEE>"},  // a percent box alone has no effect
        {{.height = "4096", .heightPercent = 1},
         "<MARQUEE DIRECTION=left HEIGHT=4096% ALIGN=top>\r\n\r\n</MARQUEE>"},
        {{.amount = "500", .delay = "100", .width = "1024", .hSpace = "1024", .vSpace = "4096"},
         "<MARQUEE DIRECTION=left SCROLLAMOUNT=500 SCROLLDELAY=100 WIDTH=1024 HSPACE=1024 VSPACE=4096 "
         "ALIGN=top>\r\n\r\n</MARQUEE>"},
        {{.bgColor = " a\"b"}, "<MARQUEE DIRECTION=left BGCOLOR=\" a\"b\" ALIGN=top>\r\n\r\n</MARQUEE>"},
        // No button chosen (the command always chooses one): nothing for behaviour and direction.
        {{.behavior = 0, .direction = 0, .align = 0}, "<MARQUEE ALIGN=>\r\n\r\n</MARQUEE>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // A new dialog for each case keeps values stored by one OK out of the next.
        CMarqueeDlg dlg;
        EXPECT_EQ(PressOk(dlg, [&](MemoryDialogControls& controls) { FillMarquee(controls, c.in); }),
                  Built(c.result));
    }
}

TEST(MarqueeDlg, RefusesNumbersOutOfRangeInExchangeOrder) {
    struct Case {
        MarqueeInput in;
        int control;
        std::string message;
    };
    // Each single refusal by range uses the limit plus one, such as 501 for 0 to 500. In the last
    // case three fields are bad and the width is reported, so the loop is read after the width
    // although LOOP precedes WIDTH in the tag.
    const Case cases[] = {
        {{.amount = "501"}, CMarqueeDlg::kAmount, OutOfRangeMessage(0, 500)},
        {{.delay = "101"}, CMarqueeDlg::kDelay, OutOfRangeMessage(0, 100)},
        {{.width = "1025"}, CMarqueeDlg::kWidth, OutOfRangeMessage(0, 1024)},
        {{.height = "4097"}, CMarqueeDlg::kHeight, OutOfRangeMessage(0, 4096)},
        {{.hSpace = "1025"}, CMarqueeDlg::kHSpace, OutOfRangeMessage(0, 1024)},
        {{.vSpace = "4097"}, CMarqueeDlg::kVSpace, OutOfRangeMessage(0, 4096)},
        {{.loop = "65536"}, CMarqueeDlg::kLoop, OutOfRangeMessage(0, 65535)},
        {{.loop = "x"}, CMarqueeDlg::kLoop, NotANumberMessage(0, 65535)},
        // Two refusals at once: the one read first wins (amount before delay, width before height).
        {{.amount = "501", .delay = "101"}, CMarqueeDlg::kAmount, OutOfRangeMessage(0, 500)},
        {{.loop = "x", .width = "2000", .height = "5000"}, CMarqueeDlg::kWidth, OutOfRangeMessage(0, 1024)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        CMarqueeDlg dlg;
        EXPECT_EQ(PressOk(dlg, [&](MemoryDialogControls& controls) { FillMarquee(controls, c.in); }),
                  Refused(c.control, c.message));
    }
}

TEST(MarqueeCommand, OpensOnTheFirstButtonsAndInsertsABlock) {
    // The "b" is selected, and the inserted block replaces it.
    ViewHarness h("ab", {1, 2});
    h.dialogs.Push([](ScriptedDialog& dialog) {
        dialog.controls.SetText(CMarqueeDlg::kAmount, "501");
        // The refusal does not end the script: the same dialog gets a corrected amount, and the
        // second OK closes it.
        EXPECT_EQ(dialog.Ok().outcome, OkOutcome::Refused);  // stays open
        dialog.controls.SetText(CMarqueeDlg::kAmount, "5");
        dialog.Ok();
    });
    h.view.ExecuteCommand(ID_MARQUEE);
    // Fatal, because the next line reads the first run.
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    // The controls as they were at opening, before the script typed its amounts.
    const MemoryDialogControls& shown = h.dialogs.runs[0].shown;
    EXPECT_EQ(shown.GetRadio(CMarqueeDlg::kBehavior), 0);
    EXPECT_EQ(shown.GetRadio(CMarqueeDlg::kDirection), 0);
    EXPECT_EQ(shown.GetRadio(CMarqueeDlg::kAlign), 0);
    EXPECT_EQ(shown.GetText(CMarqueeDlg::kLoop), "0");
    // The block is split after its first line break to give the caret position: 51 characters here
    // plus the "a" before them make 52.
    const std::string open = "<MARQUEE DIRECTION=left SCROLLAMOUNT=5 ALIGN=top>\r\n";
    EXPECT_EQ(h.text.GetText(), "a" + open + "\r\n</MARQUEE>");
    EXPECT_EQ(h.Caret(), 1 + open.size());  // the start of the empty line
}

TEST(SoundDlg, RequiresTheSourceAndWritesTheLoop) {
    struct Case {
        const char* src;
        const char* loop;
        int infinite;
        OkAnswer expect;
    };
    const OkAnswer required = Failed("You must supply a source URL for the background sound!");
    // The comparison is exact, including case: this dialog writes "infinite" where Marquee writes
    // "INFINITE". A single space counts as a source.
    const Case cases[] = {
        {"tune.mid", "0", 0, Built("<BGSOUND SRC=\"tune.mid\">\r\n")},
        {"tune.mid", "2", 0, Built("<BGSOUND SRC=\"tune.mid\" LOOP=2>\r\n")},
        {"tune.mid", "2", 1, Built("<BGSOUND SRC=\"tune.mid\" LOOP=infinite>\r\n")},
        {"tune.mid", "0", 1, Built("<BGSOUND SRC=\"tune.mid\" LOOP=infinite>\r\n")},
        {"tune.mid", "65535", 0, Built("<BGSOUND SRC=\"tune.mid\" LOOP=65535>\r\n")},
        {" ", "0", 0, Built("<BGSOUND SRC=\" \">\r\n")},
        {"a\"b", "0", 0, Built("<BGSOUND SRC=\"a\"b\">\r\n")},
        {"", "2", 1, required},
        // The loop is read before the source: a bad loop is refused before the source is looked at.
        {"", "65536", 0, Refused(CSoundDlg::kLoop, OutOfRangeMessage(0, 65535))},
        {"tune.mid", "", 0, Refused(CSoundDlg::kLoop, NotANumberMessage(0, 65535))},
    };
    for (const Case& c : cases) {
        // The source alone would not identify a case, since several share "tune.mid".
        SCOPED_TRACE(std::string(c.src) + " / " + c.loop + " / " + std::to_string(c.infinite));
        CSoundDlg dlg;
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            controls.SetText(CSoundDlg::kSrc, c.src);
            controls.SetText(CSoundDlg::kLoop, c.loop);
            controls.SetCheck(CSoundDlg::kLoopInfinite, c.infinite);
        });
        EXPECT_EQ(answer, c.expect);
    }
}

TEST(SoundCommand, RefusesAnEmptySourceThenInsertsTheElement) {
    // An empty selection between the two letters, so both must survive the insertion.
    ViewHarness h("ab", {1, 1});
    // Marker values: the source field must not be filled from them, and the command must leave
    // them unchanged.
    h.view.m_strLastUrl = "url";
    h.view.m_strLastImage = "image";
    h.dialogs.Push([](ScriptedDialog& dialog) {
        EXPECT_EQ(dialog.controls.GetText(CSoundDlg::kSrc), "");
        EXPECT_EQ(dialog.Ok(), Failed("You must supply a source URL for the background sound!"));
        dialog.controls.SetText(CSoundDlg::kSrc, "tune.mid");
        dialog.Ok();
    });
    h.view.ExecuteCommand(ID_SOUND);
    // The element brings its own line break, so the "b" moves to the next line and the caret
    // stands before it, at 1 + 26 = 27.
    const std::string sound = "<BGSOUND SRC=\"tune.mid\">\r\n";
    EXPECT_EQ(h.text.GetText(), "a" + sound + "b");
    EXPECT_EQ(h.Caret(), 1 + sound.size());  // the start of the following line
    EXPECT_EQ(h.view.m_strLastUrl, "url");
    EXPECT_EQ(h.view.m_strLastImage, "image");
}

TEST(SoundCommand, AnEmptySourceShowsTheMessageAndCancelInsertsNothing) {
    // The selection covers the five characters "[sel]", which an insertion would replace.
    ViewHarness h("ab[sel]cd", {2, 7});
    h.dialogs.Push([](ScriptedDialog& dialog) {
        dialog.controls.SetText(CSoundDlg::kLoop, "2");
        EXPECT_EQ(dialog.Ok(), Failed("You must supply a source URL for the background sound!"));
    });  // then Cancel
    h.view.ExecuteCommand(ID_SOUND);
    EXPECT_EQ(h.text.GetText(), "ab[sel]cd");
    // Equal text alone would not show an edit that put the same characters back.
    EXPECT_FALSE(h.text.IsModified());
    EXPECT_EQ(h.text.GetSelection().start, 2u);
    EXPECT_EQ(h.text.GetSelection().end, 7u);
}
