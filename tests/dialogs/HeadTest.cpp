// Builds and commands of the document head and body dialogs.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "dialogs/AreaDlg.h"
#include "dialogs/BaseUrlDlg.h"
#include "dialogs/BodyDlg.h"
#include "dialogs/DocTypeDlg.h"
#include "dialogs/FigureDlg.h"
#include "dialogs/ImageDlg.h"
#include "dialogs/LinkDlg.h"
#include "dialogs/MetaDlg.h"
#include "dialogs/RuleDlg.h"
#include "framework/DataExchange.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "tests/support/ViewHarness.h"

using namespace orvane;
using namespace orvane::test;

// The element ends with a line break, so whatever follows it in the document starts on a new line.
// Only a text of length zero is refused; the dialog neither trims the URL nor checks its form.
TEST(BaseUrlDlg, BuildsTheBaseElementOrRefusesAnEmptyUrl) {
    struct Case {
        const char* url;
        // The whole answer is compared at once, so a row pins the outcome together with the built
        // text or the message.
        OkAnswer expect;
    };
    const Case cases[] = {
        {"http://x.org/", Built("<BASE HREF=\"http://x.org/\">\r\n")},
        {" ", Built("<BASE HREF=\" \">\r\n")},        // blanks are not empty
        {"a\"b", Built("<BASE HREF=\"a\"b\">\r\n")},  // quotes copied unchanged
        {"", Failed("You must supply the URL!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A new dialog for each row keeps the URL of one case from reaching the next.
        CBaseUrlDlg dlg;
        EXPECT_EQ(
            PressOk(dlg, [&](MemoryDialogControls& controls) { controls.SetText(CBaseUrlDlg::kUrl, c.url); }),
            c.expect);
    }
}

// The remembered URL travels both ways: the window's m_strLastUrl fills the edit when the dialog
// opens, and a confirmed URL replaces it. The failed OK in between must neither close the dialog
// nor insert anything.
TEST(BaseUrlCommand, OffersAndRemembersTheLastUrlOfTheWindow) {
    ViewHarness h("ab", {1, 1});
    h.view.m_strLastUrl = "old/";
    // The script is queued before the command runs, because the command opens the dialog and
    // finishes it within ExecuteCommand.
    h.dialogs.Push([](ScriptedDialog& dialog) {
        dialog.controls.SetText(CBaseUrlDlg::kUrl, "");
        EXPECT_EQ(dialog.Ok().outcome, OkOutcome::Failed);  // stays open
        dialog.controls.SetText(CBaseUrlDlg::kUrl, "new/");
        dialog.Ok();
    });
    h.view.ExecuteCommand(ID_BASE_URL);
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    // "shown" holds the controls as they were when the dialog opened, so it still has "old/"
    // although the script has typed over it.
    EXPECT_EQ(h.dialogs.runs[0].shown.GetText(CBaseUrlDlg::kUrl), "old/");
    EXPECT_EQ(h.text.GetText(), "a<BASE HREF=\"new/\">\r\nb");
    // The element is 18 characters plus 2 for the line break, so the caret moves from 1 to 21,
    // just before the "b".
    EXPECT_EQ(h.Caret(), 1 + std::string("<BASE HREF=\"new/\">\r\n").size());
    EXPECT_EQ(h.view.m_strLastUrl, "new/");
}

// The link, area and base URL commands share one remembered address. The base URL dialog is
// cancelled each time it opens, so what it offers the next time can only come from the link or
// area dialog confirmed in between.
TEST(BaseUrlCommand, OpensEmptyInANewWindowThenWithTheUrlLastConfirmedByLinkOrArea) {
    ViewHarness h;
    // A script that returns without a successful OK ends as a cancel, so this first run leaves the
    // remembered URL empty.
    h.dialogs.Push([](ScriptedDialog& dialog) {
        EXPECT_EQ(dialog.Ok(), Failed("You must supply the URL!"));  // then cancelled
    });
    h.dialogs.PushOk([](MemoryDialogControls& controls) { controls.SetText(CLinkDlg::kUrl, "link.htm"); });
    h.dialogs.PushCancel();
    h.dialogs.PushOk([](MemoryDialogControls& controls) {
        controls.SetText(CAreaDlg::kCoords, "1");
        controls.SetText(CAreaDlg::kHref, "area.htm");
    });
    h.dialogs.PushCancel();
    // Scripts are used up in the order they were pushed, one for each command, so this list must
    // match the pushes above. The base URL dialog gets runs 0, 2 and 4.
    for (CommandId command : {ID_BASE_URL, ID_LINK, ID_BASE_URL, ID_AREA, ID_BASE_URL})
        h.view.ExecuteCommand(command);
    ASSERT_EQ(h.dialogs.runs.size(), 5u);
    EXPECT_EQ(h.dialogs.runs[0].shown.GetText(CBaseUrlDlg::kUrl), "");
    EXPECT_EQ(h.dialogs.runs[2].shown.GetText(CBaseUrlDlg::kUrl), "link.htm");
    EXPECT_EQ(h.dialogs.runs[4].shown.GetText(CBaseUrlDlg::kUrl), "area.htm");
}

// A text typed before cancelling must not leak out. Beyond the text itself, the test checks that
// the modified mark stays off and the selection from 0 to 1 survives, which an insert of the same
// text would disturb.
TEST(BaseUrlCommand, CancelChangesNothing) {
    ViewHarness h("ab", {0, 1});
    h.view.m_strLastUrl = "old/";
    h.dialogs.Push([](ScriptedDialog& dialog) { dialog.controls.SetText(CBaseUrlDlg::kUrl, "typed/"); });
    h.view.ExecuteCommand(ID_BASE_URL);
    EXPECT_EQ(h.text.GetText(), "ab");
    EXPECT_FALSE(h.text.IsModified());
    EXPECT_EQ(h.text.GetSelection().start, 0u);
    EXPECT_EQ(h.text.GetSelection().end, 1u);
    EXPECT_EQ(h.view.m_strLastUrl, "old/");
}

// The order of the buttons gives the radio index its meaning: 1068 is index 0, 1053 is 1, 1054 is
// 2 and 1056 is 3. Reordering the template would therefore change the declaration a stored index
// stands for.
TEST(DocTypeDlg, TheTypeGroupHasFourButtonsOfWhichTwoAreTabStops) {
    const DialogTemplate* tmpl = FindDialogTemplate(CDocTypeDlg::kTemplate);
    ASSERT_NE(tmpl, nullptr);
    const auto group = RadioGroup(*tmpl, CDocTypeDlg::kType);
    // Fatal, since the loop below runs to the size of the group and reads two arrays of four
    // entries.
    ASSERT_EQ(group.size(), 4u);
    const int ids[] = {1068, 1053, 1054, 1056};
    const bool tabStops[] = {true, true, false, false};
    for (std::size_t i = 0; i < group.size(); ++i) {
        EXPECT_EQ(group[i]->id, ids[i]);
        EXPECT_EQ((group[i]->flags & kTabStop) != 0, tabStops[i]) << group[i]->text;
    }
}

// The rows click by control id, which ties each button to its own declaration whatever index it
// has. The last row shows that a dialog built on its own starts with no button chosen; it is the
// command that opens it on the first one.
TEST(DocTypeDlg, WritesTheDeclarationOfTheChosenType) {
    struct Case {
        int click;  // the button the user clicks, or 0 for none
        const char* result;
    };
    const Case cases[] = {
        {1068, "<!DOCTYPE HTML PUBLIC=\"//W3O//DTD W3 HTML 3.0//EN\">\r\n"},
        {1053, "<!DOCTYPE HTML PUBLIC=\"//IETF//DTD HTML 2.0//EN\">\r\n"},
        {1054, "<!DOCTYPE HTML PUBLIC=\"//Netscape Comm. Corp.//DTD HTML//EN\">\r\n"},
        {1056, "<!DOCTYPE HTML PUBLIC=\"//Microsoft Corp.//DTD HTML//EN\">\r\n"},
        {0, "<!DOCTYPE HTML PUBLIC=\"\r\n"},  // no button chosen: no identifier at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        CDocTypeDlg dlg;
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            if (c.click) controls.Click(c.click);
        });
        EXPECT_EQ(answer, Built(c.result));
    }
}

// The first OK is pressed with nothing touched, so it shows the default the command sets: index 0,
// the HTML 3.0 button.
TEST(DocTypeCommand, OpensOnHtml30AndInsertsTheChosenDeclaration) {
    ViewHarness h("ab", {1, 2});
    h.dialogs.PushOk();
    h.dialogs.PushOk([](MemoryDialogControls& controls) { controls.Click(1053); });
    h.view.ExecuteCommand(ID_DOC_TYPE);
    // One run only, although two scripts are queued: the second waits for the next command.
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    EXPECT_EQ(h.dialogs.runs[0].shown.GetRadio(CDocTypeDlg::kType), 0);
    const std::string html30 = "<!DOCTYPE HTML PUBLIC=\"//W3O//DTD W3 HTML 3.0//EN\">\r\n";
    EXPECT_EQ(h.text.GetText(), "a" + html30);  // the selected "b" is replaced
    EXPECT_EQ(h.Caret(), 1 + html30.size());

    // The second command starts from the caret the first one left behind it, so its declaration
    // lands on the following line and replaces nothing.
    h.view.ExecuteCommand(ID_DOC_TYPE);
    const std::string html20 = "<!DOCTYPE HTML PUBLIC=\"//IETF//DTD HTML 2.0//EN\">\r\n";
    EXPECT_EQ(h.text.GetText(), "a" + html30 + html20);
    EXPECT_EQ(h.Caret(), h.text.GetText().size());  // the start of the next line
}

// An attribute is written only when its text is not empty. Unlike the base URL dialog, this one
// has no required field: with all three empty it still builds a bare element.
TEST(MetaDlg, WritesContentThenHttpEquivalentThenName) {
    struct Case {
        // These stand in the order HTTP-EQUIV, name, content, while the result puts CONTENT first.
        // Mind this when adding a row.
        const char *httpEquiv, *name, *content;
        const char* result;
    };
    const Case cases[] = {
        {"", "", "", "<META>\r\n"},
        {"", "n", "c", "<META CONTENT=\"c\" NAME=\"n\">\r\n"},
        {"Refresh", "", "", "<META HTTP-EQUIV=\"Refresh\">\r\n"},
        {"h", "n", "c", "<META CONTENT=\"c\" HTTP-EQUIV=\"h\" NAME=\"n\">\r\n"},
        {" ", "a\"b", "", "<META HTTP-EQUIV=\" \" NAME=\"a\"b\">\r\n"},  // copied as typed
    };
    for (const Case& c : cases) {
        // The result serves as the trace because several inputs are empty and would not tell the
        // rows apart.
        SCOPED_TRACE(c.result);
        CMetaDlg dlg;
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            controls.SetText(CMetaDlg::kHttpEquiv, c.httpEquiv);
            controls.SetText(CMetaDlg::kName, c.name);
            controls.SetText(CMetaDlg::kContent, c.content);
        });
        EXPECT_EQ(answer, Built(c.result));
    }
}

TEST(MetaCommand, InsertsTheElementAndLeavesTheCaretAfterIt) {
    ViewHarness h("ab", {1, 1});
    h.dialogs.PushOk([](MemoryDialogControls& controls) {
        // Checked inside the script before anything is typed, so it sees the field as the command
        // opened it.
        EXPECT_EQ(controls.GetText(CMetaDlg::kContent), "");
        controls.SetText(CMetaDlg::kName, "author");
    });
    h.view.ExecuteCommand(ID_META);
    const std::string meta = "<META NAME=\"author\">\r\n";
    EXPECT_EQ(h.text.GetText(), "a" + meta + "b");
    // The element is 20 characters plus the line break, which puts the caret at 1 + 22 = 23,
    // before the "b".
    EXPECT_EQ(h.Caret(), 1 + meta.size());
}

namespace {

// The Body dialog's controls as the user fills them; numbers as typed.
struct BodyInput {
    // The defaults describe a form left untouched, so a test names only the fields it cares about.
    // Designated initializers must follow the order of declaration here, so moving a member can
    // break the rows below.
    const char* background = "";
    int fixed = 0;
    // Margins are texts so that a row can hold something that is not a number. They default to "0"
    // because an empty margin is refused on OK.
    const char* top = "0";
    const char* left = "0";
    const char* bgColor = "";
    const char* text = "";
    const char* link = "";
    const char* vLink = "";
    const char* aLink = "";
};

// Sets each control that BodyInput describes, defaults included, so a result depends on the row
// alone and not on what the dialog showed at first.
void FillBody(MemoryDialogControls& controls, const BodyInput& in) {
    controls.SetText(CBodyDlg::kBackground, in.background);
    controls.SetCheck(CBodyDlg::kFixed, in.fixed);
    controls.SetText(CBodyDlg::kTopMargin, in.top);
    controls.SetText(CBodyDlg::kLeftMargin, in.left);
    controls.SetText(CBodyDlg::kBgColor, in.bgColor);
    controls.SetText(CBodyDlg::kText, in.text);
    controls.SetText(CBodyDlg::kLink, in.link);
    controls.SetText(CBodyDlg::kVLink, in.vLink);
    controls.SetText(CBodyDlg::kALink, in.aLink);
}

}  // namespace

// Margins come last and are left out when 0, as the first row shows. They are written from the
// number read, not from the typed text, so "0010" comes out as 10. The row with 4096 and 1024 uses
// the highest values allowed.
TEST(BodyDlg, WritesEachAttributeInItsOrderOnlyWhenSet) {
    struct Case {
        BodyInput in;
        const char* result;
    };
    const Case cases[] = {
        {{}, "<BODY>\r\n\r\n</BODY>"},
        {{.background = "bg.gif",
          .fixed = 1,
          .top = "5",
          .left = "10",
          .bgColor = "#FFFFFF",
          .text = "black",
          .link = "blue",
          .vLink = "purple",
          .aLink = "red"},
         "<BODY BACKGROUND=\"bg.gif\" BGPROPERTIES=FIXED BGCOLOR=\"#FFFFFF\" TEXT=\"black\" LINK=\"blue\" "
         "VLINK=\"purple\" ALINK=\"red\" TOPMARGIN=5 LEFTMARGIN=10>\r\n\r\n</BODY>"},
        {{.fixed = 1}, "<BODY BGPROPERTIES=FIXED>\r\n\r\n</BODY>"},  // also without an image
        {{.left = "10"}, "<BODY LEFTMARGIN=10>\r\n\r\n</BODY>"},
        {{.top = "4096", .left = "1024"}, "<BODY TOPMARGIN=4096 LEFTMARGIN=1024>\r\n\r\n</BODY>"},
        {{.top = "0010"}, "<BODY TOPMARGIN=10>\r\n\r\n</BODY>"},
        {{.background = " ", .aLink = "a\"b"}, "<BODY BACKGROUND=\" \" ALINK=\"a\"b\">\r\n\r\n</BODY>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        CBodyDlg dlg;
        EXPECT_EQ(PressOk(dlg, [&](MemoryDialogControls& controls) { FillBody(controls, c.in); }),
                  Built(c.result));
    }
}

// The order of reading differs from the order of writing: the left margin is checked first, yet
// TOPMARGIN is written before LEFTMARGIN. Only the row with both margins wrong can show this, and
// it must name the left one.
TEST(BodyDlg, RefusesMarginsOutOfRangeLeftMarginFirst) {
    struct Case {
        const char *top, *left;
        // Holds the control as well as the message, since the two margins have different upper
        // bounds: 4096 for the top, 1024 for the left.
        OkAnswer expect;
    };
    const Case cases[] = {
        {"4097", "0", Refused(CBodyDlg::kTopMargin, OutOfRangeMessage(0, 4096))},
        {"0", "1025", Refused(CBodyDlg::kLeftMargin, OutOfRangeMessage(0, 1024))},
        {"4097", "1025", Refused(CBodyDlg::kLeftMargin, OutOfRangeMessage(0, 1024))},  // read before the top
        {"ten", "0", Refused(CBodyDlg::kTopMargin, NotANumberMessage(0, 4096))},
        {"0", "", Refused(CBodyDlg::kLeftMargin, NotANumberMessage(0, 1024))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.top) + " / " + c.left);
        CBodyDlg dlg;
        const OkAnswer answer = PressOk(
            dlg, [&](MemoryDialogControls& controls) { FillBody(controls, {.top = c.top, .left = c.left}); });
        EXPECT_EQ(answer, c.expect);
    }
}

// A refusal by a range check leaves the dialog open just as a failed build does, and the next OK
// reads the corrected fields. The left margin stays 0 and so does not appear in the element.
TEST(BodyCommand, OffersTheLastImageInsertsABlockAndRemembersTheBackground) {
    ViewHarness h("ab", {1, 1});
    h.view.m_strLastImage = "old.gif";
    h.dialogs.Push([](ScriptedDialog& dialog) {
        dialog.controls.SetText(CBodyDlg::kTopMargin, "5000");
        EXPECT_EQ(dialog.Ok().outcome, OkOutcome::Refused);  // stays open
        dialog.controls.SetText(CBodyDlg::kTopMargin, "8");
        dialog.controls.SetText(CBodyDlg::kBackground, "new.gif");
        dialog.Ok();
    });
    h.view.ExecuteCommand(ID_BODY);
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    EXPECT_EQ(h.dialogs.runs[0].shown.GetText(CBodyDlg::kBackground), "old.gif");
    const std::string open = "<BODY BACKGROUND=\"new.gif\" TOPMARGIN=8>\r\n";
    EXPECT_EQ(h.text.GetText(), "a" + open + "\r\n</BODY>b");
    // Unlike the single elements, the block does not leave the caret behind it. The opening tag is
    // 39 characters plus the line break, so the caret is at 1 + 41 = 42, ready for typing between
    // the tags.
    EXPECT_EQ(h.Caret(), 1 + open.size());  // the start of the empty middle line
    EXPECT_EQ(h.view.m_strLastImage, "new.gif");
}

// An empty background is remembered like any other: confirming it overwrites "old.gif" instead of
// keeping the last address that was not empty.
TEST(BodyCommand, AnEmptyBackgroundEmptiesTheRememberedImage) {
    ViewHarness h;
    h.view.m_strLastImage = "old.gif";
    h.dialogs.PushOk([](MemoryDialogControls& controls) { controls.SetText(CBodyDlg::kBackground, ""); });
    h.view.ExecuteCommand(ID_BODY);
    EXPECT_EQ(h.text.GetText(), "<BODY>\r\n\r\n</BODY>");
    EXPECT_EQ(h.Caret(), std::string("<BODY>\r\n").size());
    EXPECT_EQ(h.view.m_strLastImage, "");

    // The rule, image and figure commands offer the emptied address next.
    const std::pair<CommandId, int> next[] = {
        {ID_RULE, CRuleDlg::kSrc}, {ID_IMAGE, CImageDlg::kSrc}, {ID_FIGURE, CFigureDlg::kSrc}};
    // Each of these dialogs is cancelled, so none of them changes the remembered image before the
    // next one opens. The last entry in runs is the dialog just closed.
    for (const auto& [command, src] : next) {
        h.dialogs.PushCancel();
        h.view.ExecuteCommand(command);
        EXPECT_EQ(h.dialogs.runs.back().shown.GetText(src), "") << command;
    }
}
