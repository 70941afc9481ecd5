// Builds and commands of the link, anchor, map, image, area and figure dialogs.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/AreaDlg.h"
#include "dialogs/FigureDlg.h"
#include "dialogs/ImageDlg.h"
#include "dialogs/LinkDlg.h"
#include "dialogs/NameDlg.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "tests/support/ViewHarness.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// One press of OK: what the user typed, and what the press gives.
struct PressCase {
    // Goes into the scoped trace of the press, so a failure names its row; without it a
    // table-driven failure shows just the two answers.
    const char* name;
    // Runs against the in-memory controls before OK is pressed, standing in for the user's typing
    // and clicking.
    Fill fill;
    // Compared as a whole, so a row that expects a refusal must name the right control and message
    // as well as the right outcome.
    OkAnswer expect;
};

// Presses OK once with the fill of the case and compares the complete answer. The dialog is taken
// by reference and keeps what the press read into its members, so the tables below construct a new
// one for each row. The check is an EXPECT, so a failing row does not stop the later rows.
void ExpectPress(CAttributeDlg& dlg, const PressCase& c) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PressOk(dlg, c.fill), c.expect);
}

// Turns a list of control texts and a list of clicks into a Fill that can run later. The lists are
// copied into vectors because the array behind an initializer_list is gone by the time the loop
// presses OK. The char pointers are copied as pointers, so pass string literals or text that
// outlives the press.
Fill Texts(std::initializer_list<std::pair<int, const char*>> texts, std::initializer_list<int> clicks = {}) {
    std::vector<std::pair<int, const char*>> t(texts);
    std::vector<int> k(clicks);
    // Captures by value, as the local vectors end with this function while the returned Fill is
    // kept in the case table.
    return [t, k](MemoryDialogControls& controls) {
        // Texts are set before the clicks, each in the order listed, so a row reads like a user
        // filling in fields and then choosing buttons.
        for (const auto& [id, text] : t) controls.SetText(id, text);
        for (int id : k) controls.Click(id);
    };
}

}  // namespace

// The required check is for an empty string and not for blanks: a single space is accepted and
// written as the URL. The anchor comes out with nothing between its tags, which is where
// LinkCommand later expects the caret.
TEST(LinkDlg, BuildsAnEmptyAnchorWithTheUrlOrRefusesAnEmptyOne) {
    const PressCase cases[] = {
        {"url", Texts({{CLinkDlg::kUrl, "index.htm"}}), Built("<A HREF=\"index.htm\"></A>")},
        {"blank", Texts({{CLinkDlg::kUrl, " "}}), Built("<A HREF=\" \"></A>")},
        {"quote", Texts({{CLinkDlg::kUrl, "a\"b"}}), Built("<A HREF=\"a\"b\"></A>")},
        {"empty", Texts({{CLinkDlg::kUrl, ""}}), Failed("You must supply the link URL!")},
    };
    for (const PressCase& c : cases) {
        // A new dialog for each row keeps the URL read by one press from reaching the next.
        CLinkDlg dlg;
        ExpectPress(dlg, c);
    }
}

// The dialog returns the quoted name with no tag around it because two commands share it:
// AnchorAndMapCommands shows the same text ending up in an A element and in a MAP element. Adding
// the element here would break both.
TEST(NameDlg, BuildsOnlyTheQuotedNameOrRefusesAnEmptyOne) {
    const PressCase cases[] = {
        {"name", Texts({{CNameDlg::kName, "top"}}), Built("\"top\"")},
        {"blanks", Texts({{CNameDlg::kName, "  "}}), Built("\"  \"")},
        {"quote", Texts({{CNameDlg::kName, "a\"b"}}), Built("\"a\"b\"")},
        {"empty", Texts({{CNameDlg::kName, ""}}), Failed("This must have a name!")},
    };
    for (const PressCase& c : cases) {
        CNameDlg dlg;
        ExpectPress(dlg, c);
    }
}

namespace {

// The image dialog as its command opens it: "Pixels" and "None" chosen.
CImageDlg OpenedImage() {
    CImageDlg dlg;
    // Radio members hold the position of a button within its group, not its control number. Zero
    // is the first button, 1052 for the units and 1055 for the alignment, as LinksTemplates lists
    // them.
    dlg.m_nUnits = 0;
    dlg.m_nAlign = 0;
    return dlg;
}

// Works like Texts, but supplies the required source so that each row names just the fields it is
// about. Rows that test the source itself use Texts instead.
Fill ImageWith(std::initializer_list<std::pair<int, const char*>> texts,
               std::initializer_list<int> clicks = {}) {
    std::vector<std::pair<int, const char*>> t(texts);
    // Put in front, so an entry for the source in the caller's own list would be applied after
    // this one.
    t.insert(t.begin(), {CImageDlg::kSrc, "a.gif"});
    std::vector<int> k(clicks);
    return [t, k](MemoryDialogControls& controls) {
        for (const auto& [id, text] : t) controls.SetText(id, text);
        for (int id : k) controls.Click(id);
    };
}

}  // namespace

// Pins which fields produce an attribute and the fixed order they are written in. Number fields
// left alone are zero, and zero leaves the attribute out. The units word depends on a size:
// percent with width 20 gives UNITS=percent, while percent with no size gives nothing. Alignment
// "None" is likewise unwritten.
TEST(ImageDlg, BuildsEachAttributeOnlyWhenItsFieldAsksForIt) {
    using I = CImageDlg;
    // Starts with a blank because it is joined directly to the tag name or to the attribute before
    // it.
    const std::string src = " SRC=\"a.gif\"";
    // The "both starts" row clicks mouseover first yet expects fileopen first, so the order comes
    // from the builder and not from the clicks. Numbers are written from their parsed value, hence
    // "0010" gives HEIGHT=10. The long row also uses 1024 and 100, the highest values that the
    // width, vertical space and border fields accept.
    const PressCase cases[] = {
        {"source only", ImageWith({}), Built("<IMG" + src + ">\r\n")},
        {"height, pixels", ImageWith({{I::kHeight, "50"}}),
         Built("<IMG" + src + " HEIGHT=50 UNITS=pixels>\r\n")},
        {"width and height", ImageWith({{I::kWidth, "20"}, {I::kHeight, "50"}}),
         Built("<IMG" + src + " WIDTH=20 HEIGHT=50 UNITS=pixels>\r\n")},
        {"en", ImageWith({{I::kWidth, "20"}}, {1053}), Built("<IMG" + src + " WIDTH=20 UNITS=en>\r\n")},
        {"percent", ImageWith({{I::kWidth, "20"}}, {1054}),
         Built("<IMG" + src + " WIDTH=20 UNITS=percent>\r\n")},
        {"units without a size", ImageWith({}, {1054}), Built("<IMG" + src + ">\r\n")},
        {"left", ImageWith({}, {1056}), Built("<IMG" + src + " ALIGN=left>\r\n")},
        {"right", ImageWith({}, {1057}), Built("<IMG" + src + " ALIGN=right>\r\n")},
        {"top", ImageWith({}, {1058}), Built("<IMG" + src + " ALIGN=top>\r\n")},
        {"middle", ImageWith({}, {1059}), Built("<IMG" + src + " ALIGN=middle>\r\n")},
        {"bottom", ImageWith({}, {1060}), Built("<IMG" + src + " ALIGN=bottom>\r\n")},
        {"fileopen", ImageWith({}, {I::kFileOpen}), Built("<IMG START=fileopen" + src + ">\r\n")},
        {"mouseover", ImageWith({}, {I::kMouseOver}), Built("<IMG START=mouseover" + src + ">\r\n")},
        {"both starts", ImageWith({}, {I::kMouseOver, I::kFileOpen}),
         Built("<IMG START=fileopen,mouseover" + src + ">\r\n")},
        {"loop count", ImageWith({{I::kLoop, "3"}}), Built("<IMG LOOP=3" + src + ">\r\n")},
        {"loop above 32767", ImageWith({{I::kLoop, "65535"}}), Built("<IMG LOOP=65535" + src + ">\r\n")},
        {"infinite wins", ImageWith({{I::kLoop, "3"}}, {I::kLoopInfinite}),
         Built("<IMG LOOP=INFINITE" + src + ">\r\n")},
        {"blank source, quote in alt", Texts({{I::kSrc, " "}, {I::kAlt, "say \"hi\""}}),
         Built("<IMG SRC=\" \" ALT=\"say \"hi\"\">\r\n")},
        {"everything, in order",
         ImageWith({{I::kDynSrc, "v.avi"},
                    {I::kLoop, "2"},
                    {I::kWidth, "1024"},
                    {I::kHeight, "0010"},
                    {I::kBorder, "100"},
                    {I::kHSpace, "4"},
                    {I::kVSpace, "1024"},
                    {I::kUseMap, "#nav"},
                    {I::kAlt, "A picture"}},
                   {I::kFileOpen, 1053, 1060, I::kIsMap}),
         Built("<IMG DYNSRC=\"v.avi\" START=fileopen LOOP=2 SRC=\"a.gif\" WIDTH=1024 HEIGHT=10 UNITS=en "
               "ALIGN=bottom "
               "BORDER=100 HSPACE=4 VSPACE=1024 ISMAP USEMAP=\"#nav\" ALT=\"A picture\">\r\n")},
        {"empty source", Texts({{I::kSrc, ""}, {I::kWidth, "20"}}),
         Failed("You must supply the image SRC URL!")},
    };
    // Every row starts from the presets of the command; without them no units button would be
    // chosen, and the rows that expect UNITS=pixels would fail.
    for (const PressCase& c : cases) {
        CImageDlg dlg = OpenedImage();
        ExpectPress(dlg, c);
    }
}

// Uses a plain dialog rather than OpenedImage, so neither radio member is set to its first button.
// The width is still written, which shows that a size without chosen units is valid input for the
// builder.
TEST(ImageDlg, WithNoUnitsOrAlignmentChosenWritesNeitherAttribute) {
    // Only reachable without the command's pre-sets: no button means no word, so no broken "UNITS=".
    CImageDlg dlg;
    ExpectPress(dlg, {"no buttons", Texts({{CImageDlg::kSrc, "a.gif"}, {CImageDlg::kWidth, "20"}}),
                      Built("<IMG SRC=\"a.gif\" WIDTH=20>\r\n")});
}

// A refusal comes from reading a field and carries the control concerned, while a failure comes
// from the later check for the source. The limits are inclusive: the previous test accepts 1024,
// 100 and a loop count of 65535, and here the next number up is refused for each.
TEST(ImageDlg, RefusesNumbersOutsideTheirRangeBeforeTheRequiredCheck) {
    using I = CImageDlg;
    // The two messages are kept apart: "-1" is a number and so out of range, while "x" and an
    // empty field are not numbers. An emptied field is therefore not read as zero.
    const PressCase cases[] = {
        {"width 1025", Texts({{I::kSrc, "a.gif"}, {I::kWidth, "1025"}}),
         Refused(I::kWidth, OutOfRangeMessage(0, 1024))},
        {"height 1025", Texts({{I::kSrc, "a.gif"}, {I::kHeight, "1025"}}),
         Refused(I::kHeight, OutOfRangeMessage(0, 1024))},
        {"border 101", Texts({{I::kSrc, "a.gif"}, {I::kBorder, "101"}}),
         Refused(I::kBorder, OutOfRangeMessage(0, 100))},
        {"hspace 1025", Texts({{I::kSrc, "a.gif"}, {I::kHSpace, "1025"}}),
         Refused(I::kHSpace, OutOfRangeMessage(0, 1024))},
        {"vspace 1025", Texts({{I::kSrc, "a.gif"}, {I::kVSpace, "1025"}}),
         Refused(I::kVSpace, OutOfRangeMessage(0, 1024))},
        {"loop 65536", Texts({{I::kSrc, "a.gif"}, {I::kLoop, "65536"}}),
         Refused(I::kLoop, OutOfRangeMessage(0, 65535))},
        {"loop not a number", Texts({{I::kSrc, "a.gif"}, {I::kLoop, "x"}}),
         Refused(I::kLoop, NotANumberMessage(0, 65535))},
        // Height is read before width, and any refusal comes before the empty source is noticed.
        {"height before width", Texts({{I::kSrc, ""}, {I::kWidth, "2000"}, {I::kHeight, "-1"}}),
         Refused(I::kHeight, OutOfRangeMessage(0, 1024))},
        {"empty width", Texts({{I::kSrc, ""}, {I::kWidth, ""}}),
         Refused(I::kWidth, NotANumberMessage(0, 1024))},
    };
    for (const PressCase& c : cases) {
        CImageDlg dlg = OpenedImage();
        ExpectPress(dlg, c);
    }
}

// The address is checked before the coordinates, so with both empty the message is about the HREF.
// Ticking the "No HREF" box satisfies the first check, and then the missing coordinates are
// reported. Coordinates are copied as typed: a rectangle with just "1" still builds.
TEST(AreaDlg, BuildsTheAreaOrReportsTheFirstMissingField) {
    using A = CAreaDlg;
    // Control numbers have meaning only within one template. Here 1053 and 1054 are the circle and
    // the polygon, while in the image dialog the same numbers choose en and percent.
    const PressCase cases[] = {
        {"rectangle", Texts({{A::kCoords, "0,0,10,10"}, {A::kHref, "a.htm"}}),
         Built("<AREA SHAPE=RECT COORDS=\"0,0,10,10\" HREF=\"a.htm\">\r\n")},
        {"circle", Texts({{A::kCoords, "5,5,3"}, {A::kHref, "a.htm"}}, {1053}),
         Built("<AREA SHAPE=CIRC COORDS=\"5,5,3\" HREF=\"a.htm\">\r\n")},
        {"polygon", Texts({{A::kCoords, "0,0,1,1,2,0"}, {A::kHref, "a.htm"}}, {1054}),
         Built("<AREA SHAPE=POLY COORDS=\"0,0,1,1,2,0\" HREF=\"a.htm\">\r\n")},
        {"no href wins over a typed one", Texts({{A::kCoords, "1"}, {A::kHref, "a.htm"}}, {A::kNoHref}),
         Built("<AREA SHAPE=RECT COORDS=\"1\" NOHREF>\r\n")},
        {"no href, field empty", Texts({{A::kCoords, "1"}, {A::kHref, ""}}, {A::kNoHref}),
         Built("<AREA SHAPE=RECT COORDS=\"1\" NOHREF>\r\n")},
        {"blanks and quotes", Texts({{A::kCoords, " "}, {A::kHref, "a\"b"}}),
         Built("<AREA SHAPE=RECT COORDS=\" \" HREF=\"a\"b\">\r\n")},
        {"both missing: href first", Texts({{A::kCoords, ""}, {A::kHref, ""}}),
         Failed("You must supply an HREF, or check the 'No HREF' box, for none.")},
        {"coordinates missing", Texts({{A::kCoords, ""}, {A::kHref, "a.htm"}}),
         Failed("You must supply the coordinates for the area!")},
        {"coordinates missing with no href", Texts({{A::kCoords, ""}, {A::kHref, ""}}, {A::kNoHref}),
         Failed("You must supply the coordinates for the area!")},
    };
    for (const PressCase& c : cases) {
        CAreaDlg dlg;
        // Stands for the rectangle that the area command presets. Rows without a shape click rely
        // on it for their SHAPE=RECT.
        dlg.m_nShape = 0;
        ExpectPress(dlg, c);
    }
    // With no shape chosen (never so from the command) the attribute is left out rather than written bare.
    CAreaDlg dlg;
    // One press on a dialog whose shape was never set. The other attributes keep their order and
    // spacing when SHAPE is missing.
    ExpectPress(dlg, {"no shape", Texts({{A::kCoords, "1"}, {A::kHref, "a.htm"}}),
                      Built("<AREA COORDS=\"1\" HREF=\"a.htm\">\r\n")});
}

// Differs from the image dialog in three ways that are easy to mix up: pixels are left unwritten
// even with a size, no field is required, and the result is a block with an end tag. Zero sizes
// are omitted, and en without a size writes no UNITS.
TEST(FigureDlg, BuildsTheFigureBlockWithPixelsAndNoneUnwritten) {
    using F = CFigureDlg;
    // Closes the start tag and leaves one empty line before the end tag; FigureCommand expects the
    // caret on that line.
    const std::string end = ">\r\n\r\n</FIG>";
    // The alignment numbers are shifted against the image dialog: 1057 means left here and right
    // there, because it is the second button of this group and the third of that one. Sizes up to
    // 65535 must appear without a minus sign, which a signed 16-bit value could not give.
    const PressCase cases[] = {
        {"nothing", Texts({}), Built("<FIG" + end)},
        {"width, pixels", Texts({{F::kWidth, "100"}}), Built("<FIG WIDTH=100" + end)},
        {"width, en", Texts({{F::kWidth, "100"}}, {1053}), Built("<FIG WIDTH=100 UNITS=en" + end)},
        {"height, relative", Texts({{F::kHeight, "7"}}, {1054}), Built("<FIG HEIGHT=7 UNITS=relative" + end)},
        {"en without a size", Texts({}, {1053}), Built("<FIG" + end)},
        {"numbers above 32767", Texts({{F::kWidth, "65535"}, {F::kHeight, "40000"}}),
         Built("<FIG WIDTH=65535 HEIGHT=40000" + end)},
        {"left", Texts({}, {1057}), Built("<FIG ALIGN=left" + end)},
        {"right", Texts({}, {1058}), Built("<FIG ALIGN=right" + end)},
        {"center", Texts({}, {1059}), Built("<FIG ALIGN=center" + end)},
        {"justify", Texts({}, {1060}), Built("<FIG ALIGN=justify" + end)},
        {"left in window", Texts({}, {1106}), Built("<FIG ALIGN=bleedleft" + end)},
        {"right in window", Texts({}, {1107}), Built("<FIG ALIGN=bleedright" + end)},
        {"everything, in order",
         Texts({{F::kSrc, "f.gif"}, {F::kWidth, "3"}, {F::kHeight, "4"}, {F::kImageMap, "m.map"}},
               {F::kNoFlow, 1054, 1060}),
         Built("<FIG SRC=\"f.gif\" NOFLOW WIDTH=3 HEIGHT=4 UNITS=relative ALIGN=justify IMAGEMAP=\"m.map\"" +
               end)},
        {"blank and quote", Texts({{F::kSrc, " "}, {F::kImageMap, "\""}}),
         Built("<FIG SRC=\" \" IMAGEMAP=\"\"\"" + end)},
    };
    for (const PressCase& c : cases) {
        CFigureDlg dlg;
        // Index 0 is "None" for the alignment and pixels for the units, the state in which the
        // figure command opens the dialog.
        dlg.m_nAlign = 0;
        dlg.m_nUnits = 0;
        ExpectPress(dlg, c);
    }
    CFigureDlg dlg;  // no button chosen at all: neither units nor alignment
    ExpectPress(dlg, {"no buttons", Texts({{F::kWidth, "5"}}), Built("<FIG WIDTH=5" + end)});
}

// Sizes here go up to 65535, where the image dialog stops at 1024. In the second row both fields
// are bad and width is typed first, yet the refusal names height, so the reading order decides and
// not the order of typing.
TEST(FigureDlg, ReadsAnyNumberOfTheKindAndHeightFirst) {
    using F = CFigureDlg;
    const PressCase cases[] = {
        {"width 65536", Texts({{F::kWidth, "65536"}}), Refused(F::kWidth, OutOfRangeMessage(0, 65535))},
        {"height before width", Texts({{F::kWidth, "x"}, {F::kHeight, "y"}}),
         Refused(F::kHeight, NotANumberMessage(0, 65535))},
    };
    for (const PressCase& c : cases) {
        // No presets are needed, as a refused number ends the press before any text is built from
        // the radio members.
        CFigureDlg dlg;
        ExpectPress(dlg, c);
    }
}

// Follows one remembered URL through three dialogs: stored by a link, offered by the area command,
// then offered by a second link. The steps build on each other, since each later expectation
// depends on the text, caret and URL left by the earlier ones.
TEST(LinkCommand, OffersTheLastUrlAndSharesItWithTheAreaCommand) {
    // The caret stands between the two letters with nothing selected, so the inserted text must
    // appear between them.
    ViewHarness h("ab", {1, 1});
    // The script is queued before the command runs, because the dialog is opened and answered
    // within ExecuteCommand.
    h.dialogs.Push([](ScriptedDialog& dialog) {
        EXPECT_EQ(dialog.Ok(), Failed("You must supply the link URL!"));  // stays open
        dialog.controls.SetText(CLinkDlg::kUrl, "index.htm");
        dialog.Ok();
    });
    h.view.ExecuteCommand(ID_LINK);
    // An ASSERT, so that the test stops here instead of indexing a run that did not happen.
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    // The field as it was when the dialog opened, before the script typed into it.
    EXPECT_EQ(h.dialogs.runs[0].shown.GetText(CLinkDlg::kUrl), "");
    EXPECT_EQ(h.text.GetText(), "a<A HREF=\"index.htm\"></A>b");
    // The caret goes between the start and end tags, ready for the link text. The start tag has 20
    // characters and one letter precedes it, so the caret is at 21.
    EXPECT_EQ(h.Caret(), 1 + std::string("<A HREF=\"index.htm\">").size());
    EXPECT_EQ(h.view.m_strLastUrl, "index.htm");

    // Cancelling is enough here, as just the opening state of the area dialog is of interest. It
    // must also leave the text and caret alone, or the nested result below would differ.
    h.dialogs.PushCancel();
    h.view.ExecuteCommand(ID_AREA);
    ASSERT_EQ(h.dialogs.runs.size(), 2u);
    EXPECT_EQ(h.dialogs.runs[1].shown.GetText(CAreaDlg::kHref), "index.htm");

    h.dialogs.PushOk();  // the remembered URL straight back
    h.view.ExecuteCommand(ID_LINK);
    EXPECT_EQ(h.dialogs.runs[2].shown.GetText(CLinkDlg::kUrl), "index.htm");
    // The second link lands inside the first because the caret was still between its tags.
    EXPECT_EQ(h.text.GetText(), "a<A HREF=\"index.htm\"><A HREF=\"index.htm\"></A></A>b");
}

// Runs both commands that share the name dialog and checks what each adds around the quoted name.
// The anchor leaves the caret between its tags, at 14 from the start of the insertion; the map
// leaves it on the empty line, at 18, which counts the 16 characters of the tag and the line
// break.
TEST(AnchorAndMapCommands, WrapTheQuotedNameInTheirElement) {
    struct Case {
        std::uint16_t command;
        std::string inserted;
        std::size_t caret;  // from the start of the inserted text
    };
    const Case cases[] = {
        {ID_ANCHOR, "<A NAME=\"top\"></A>", std::string("<A NAME=\"top\">").size()},
        {ID_MAP, "<MAP NAME=\"top\">\r\n\r\n</MAP>", std::string("<MAP NAME=\"top\">\r\n").size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inserted);
        // The selection covers "[sel]", positions 1 to 5 with the end at 6, and is replaced by the
        // element rather than wrapped in it.
        ViewHarness h("x[sel]y", {1, 6});
        // Marker values: a name is neither a URL nor an image, so both must come through the
        // command unchanged.
        h.view.m_strLastUrl = "url";
        h.view.m_strLastImage = "image";
        h.dialogs.Push([](ScriptedDialog& dialog) {
            // The first press uses the offered empty name. It fails and leaves the dialog open, so
            // the same script can type a name and press again.
            EXPECT_EQ(dialog.Ok(), Failed("This must have a name!"));
            dialog.controls.SetText(CNameDlg::kName, "top");
            dialog.Ok();
        });
        h.view.ExecuteCommand(c.command);
        ASSERT_EQ(h.dialogs.runs.size(), 1u);
        // Both commands must open the same template, since the dialog itself cannot tell which
        // element the name is for.
        EXPECT_EQ(h.dialogs.runs[0].templateId, CNameDlg::kTemplate);
        EXPECT_EQ(h.dialogs.runs[0].shown.GetText(CNameDlg::kName), "");
        EXPECT_EQ(h.text.GetText(), "x" + c.inserted + "y");
        EXPECT_EQ(h.Caret(), 1 + c.caret);
        EXPECT_EQ(h.view.m_strLastUrl, "url");
        EXPECT_EQ(h.view.m_strLastImage, "image");
    }
}

// Takes one dialog through a failed press, a refused press and a good one, then checks that just
// the final values reach the document and the remembered image.
TEST(ImageCommand, PresetsPixelsNoneAndTheLastImageAndStoresTheSource) {
    ViewHarness h("ab", {1, 1});
    h.view.m_strLastImage = "old.gif";
    h.view.m_strLastUrl = "url";
    h.dialogs.Push([](ScriptedDialog& dialog) {
        // The remembered image is already in the field, so it has to be cleared to reach the
        // required check.
        dialog.controls.SetText(CImageDlg::kSrc, "");
        EXPECT_EQ(dialog.Ok(), Failed("You must supply the image SRC URL!"));
        dialog.controls.SetText(CImageDlg::kSrc, "new.gif");
        dialog.controls.SetText(CImageDlg::kWidth, "1025");
        // The source is now valid, so the width alone stops this press. The message is covered by
        // the dialog test above, and just the outcome is compared.
        EXPECT_EQ(dialog.Ok().outcome, OkOutcome::Refused);
        dialog.controls.SetText(CImageDlg::kWidth, "20");
        dialog.Ok();
    });
    h.view.ExecuteCommand(ID_IMAGE);
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    // Read this reference before the figure command below runs: that command adds another run, and
    // growth of the list may move the entries.
    const MemoryDialogControls& shown = h.dialogs.runs[0].shown;
    EXPECT_EQ(shown.GetText(CImageDlg::kSrc), "old.gif");
    EXPECT_EQ(shown.GetRadio(CImageDlg::kUnits), 0);
    EXPECT_EQ(shown.GetRadio(CImageDlg::kAlign), 0);
    // An untouched number opens as "0", the value that leaves its attribute out.
    EXPECT_EQ(shown.GetText(CImageDlg::kWidth), "0");
    const std::string tag = "<IMG SRC=\"new.gif\" WIDTH=20 UNITS=pixels>\r\n";
    EXPECT_EQ(h.text.GetText(), "a" + tag + "b");
    // An image has no content, so the caret goes past the whole insertion, line break included.
    // That is 43 characters after the one letter, position 44.
    EXPECT_EQ(h.Caret(), 1 + tag.size());
    EXPECT_EQ(h.view.m_strLastImage, "new.gif");
    EXPECT_EQ(h.view.m_strLastUrl, "url");

    // The figure command offers the same remembered image.
    h.dialogs.PushCancel();
    // Cancelled as well; it is run to see which source the dialog opens with.
    h.view.ExecuteCommand(ID_FIGURE);
    EXPECT_EQ(h.dialogs.runs[1].shown.GetText(CFigureDlg::kSrc), "new.gif");
}

// What is remembered is the content of the HREF field, not what was written to the document. With
// the "No HREF" box ticked and "a.htm" typed, the tag says NOHREF, yet "a.htm" is what the next
// dialog offers.
TEST(AreaCommand, PresetsRectangleAndStoresTheHrefFieldEvenWithNoHref) {
    struct Case {
        const char* name;
        const char* href;
        bool noHref;
        std::string inserted;
    };
    const Case cases[] = {
        {"href", "a.htm", false, "<AREA SHAPE=RECT COORDS=\"0,0,10,10\" HREF=\"a.htm\">\r\n"},
        {"no href, text kept", "a.htm", true, "<AREA SHAPE=RECT COORDS=\"0,0,10,10\" NOHREF>\r\n"},
        {"no href, emptied", "", true, "<AREA SHAPE=RECT COORDS=\"0,0,10,10\" NOHREF>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewHarness h("ab", {1, 1});
        h.view.m_strLastUrl = "old.htm";
        h.view.m_strLastImage = "image";
        // Captures the case by reference, which holds because the command runs the script within
        // the same pass of the loop.
        h.dialogs.PushOk([&](MemoryDialogControls& controls) {
            controls.SetText(CAreaDlg::kCoords, "0,0,10,10");
            controls.SetText(CAreaDlg::kHref, c.href);
            if (c.noHref) controls.Click(CAreaDlg::kNoHref);
        });
        h.view.ExecuteCommand(ID_AREA);
        ASSERT_EQ(h.dialogs.runs.size(), 1u);
        EXPECT_EQ(h.dialogs.runs[0].shown.GetText(CAreaDlg::kHref), "old.htm");
        EXPECT_EQ(h.dialogs.runs[0].shown.GetRadio(CAreaDlg::kShape), 0);
        EXPECT_EQ(h.dialogs.runs[0].shown.GetCheck(CAreaDlg::kNoHref), 0);
        EXPECT_EQ(h.text.GetText(), "a" + c.inserted + "b");
        EXPECT_EQ(h.Caret(), 1 + c.inserted.size());
        // In the last row this expects an empty string: emptying the field also clears the URL
        // remembered from before.
        EXPECT_EQ(h.view.m_strLastUrl, c.href);
        EXPECT_EQ(h.view.m_strLastImage, "image");
    }
}

// Unlike the image, the figure accepts an empty source, so clearing the field both drops SRC from
// the tag and clears the remembered image.
TEST(FigureCommand, InsertsABlockWithTheCaretOnItsEmptyLineAndStoresTheSource) {
    ViewHarness h("a[sel]b", {1, 6});
    h.view.m_strLastImage = "old.gif";
    h.dialogs.PushOk([](MemoryDialogControls& controls) {
        controls.SetText(CFigureDlg::kSrc, "");  // emptied: stored back empty
        controls.SetText(CFigureDlg::kWidth, "100");
    });
    h.view.ExecuteCommand(ID_FIGURE);
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    const MemoryDialogControls& shown = h.dialogs.runs[0].shown;
    EXPECT_EQ(shown.GetText(CFigureDlg::kSrc), "old.gif");
    EXPECT_EQ(shown.GetRadio(CFigureDlg::kAlign), 0);
    EXPECT_EQ(shown.GetRadio(CFigureDlg::kUnits), 0);
    EXPECT_EQ(h.text.GetText(), "a<FIG WIDTH=100>\r\n\r\n</FIG>b");
    // The tag has 15 characters and the line break two, so with the letter before it the caret is
    // at 18, between the two line breaks.
    EXPECT_EQ(h.Caret(), 1 + std::string("<FIG WIDTH=100>\r\n").size());
    EXPECT_EQ(h.view.m_strLastImage, "");
}

// Guards the link between buttons and radio members. A member holds a position in its group, so
// adding, removing or reordering a button in a template would silently change which word the
// dialog writes.
TEST(LinksTemplates, RadioGroupsHoldExactlyTheirButtons) {
    struct Case {
        int templateId;
        int firstId;
        // In template order; the position of a number in this list is the index the dialog member
        // gets.
        std::vector<int> buttons;
    };
    // Each group starts with a number of its own, while numbers such as 1053 and 1058 recur in
    // several dialogs. A group must therefore be looked up in its own template.
    const Case cases[] = {
        {CImageDlg::kTemplate, CImageDlg::kUnits, {1052, 1053, 1054}},
        {CImageDlg::kTemplate, CImageDlg::kAlign, {1055, 1056, 1057, 1058, 1059, 1060}},
        {CAreaDlg::kTemplate, CAreaDlg::kShape, {1069, 1053, 1054}},
        {CFigureDlg::kTemplate, CFigureDlg::kUnits, {1244, 1053, 1054}},
        {CFigureDlg::kTemplate, CFigureDlg::kAlign, {1245, 1057, 1058, 1059, 1060, 1106, 1107}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstId);
        const DialogTemplate* tmpl = FindDialogTemplate(c.templateId);
        // The pointer is dereferenced just below, so a missing template has to end the test here.
        ASSERT_NE(tmpl, nullptr);
        std::vector<int> ids;
        for (const DialogItem* item : RadioGroup(*tmpl, c.firstId)) ids.push_back(item->id);
        EXPECT_EQ(ids, c.buttons);
    }
    // The figure's OK and Cancel come first in the tab order; elsewhere they close it.
    const DialogTemplate* figure = FindDialogTemplate(CFigureDlg::kTemplate);
    ASSERT_NE(figure, nullptr);
    // The position in the items array is the tab order, so these checks fail if the figure's
    // buttons are moved to the end as in the image template.
    EXPECT_EQ(figure->items[0].id, kIdOk);
    EXPECT_EQ(figure->items[1].id, kIdCancel);
    const DialogTemplate* image = FindDialogTemplate(CImageDlg::kTemplate);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->items.back().id, kIdCancel);
}
