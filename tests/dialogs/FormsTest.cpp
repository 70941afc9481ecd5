// Builds and commands of the Forms dialogs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/FormDlg.h"
#include "dialogs/ImageDlg.h"
#include "dialogs/InputDlg.h"
#include "dialogs/OptionDlg.h"
#include "dialogs/SelectDlg.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "tests/support/ViewHarness.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Checks four HTML form dialogs at three levels: the tag built from fields set directly, the
// transfer of control contents into fields on OK, and a whole command run against a text buffer.
// Build tests run a table of rows, each a setter and the exact answer expected. Control tests fill
// controls held in memory and press OK. Command tests queue a script before they execute the
// command, because the script plays the user while the dialog is open, and then compare the text,
// the caret and the remembered image address.
template <class Dlg>
struct BuildCase {
    // The setter gets a freshly constructed dialog, so a row names just the fields that matter to
    // it and the others keep their constructor values. That is how the row without a type can show
    // what an unchosen radio group builds.
    std::function<void(Dlg&)> set;  // the fields as read from the dialog
    // Holds either the complete tag or the message of the failed check. A row with two faults
    // therefore also fixes which check comes first.
    OkAnswer expected;
};

// The check-and-build step over fields set directly, without any controls.
template <class Dlg>
void ExpectBuilds(const std::vector<BuildCase<Dlg>>& cases) {
    // Counts by index so that the trace can name the failing row; the setters themselves have no
    // printable name.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        // A new dialog for each row keeps one row's fields from reaching the next.
        Dlg dlg;
        cases[i].set(dlg);
        EXPECT_EQ(BuildOf(dlg), cases[i].expected);
    }
}

// Control numbers of single buttons, for clicking them.
constexpr int kInputImageButton = 1056;
// A button's number is not its place in the group. In the Type group 1059 stands at index 6, which
// is the value m_nType holds after the click, so clicks use these numbers and field checks use the
// index.
constexpr int kInputRangeButton = 1059;
constexpr int kInputTextButton = 1108;
constexpr int kInputLeftButton = 1120;
constexpr int kInputBottomButton = 1124;
// Control numbers are unique only within one template: 1057 is "Middle" in the Select dialog, but
// belongs to the Type group in the Input dialog.
constexpr int kSelectMiddleButton = 1057;

// Compared letter for letter with the dialog's answer, so any change of wording there has to be
// made here too.
constexpr char kNoAcceptMessage[] =
    "For FILE type inputs, you must supply MIME contact types allowed for transfer (see HTML 3.0 specs)!";

}  // namespace

// ---- Form ----

TEST(FormDlg, BuildsTheFormElement) {
    // Starts with the bracket that closes the start tag, because the attributes before it vary.
    // The two line breaks leave one empty line between the tags, which is where the command test
    // expects the caret.
    const std::string end = ">\r\n\r\n</FORM>";
    ExpectBuilds<CFormDlg>({
        {[](CFormDlg& d) {
             d.m_strAction = "/cgi-bin/order";
             d.m_nMethod = 0;
         },
         Built("<FORM ACTION=\"/cgi-bin/order\" METHOD=POST" + end)},
        {[](CFormDlg& d) {
             d.m_strAction = "a";
             // The method is a radio index: 0 writes POST and 1 writes GET.
             d.m_nMethod = 1;
             d.m_strScript = "check.js";
             // The encoding comes after the script and is written for GET as well as for POST.
             d.m_bUrlEncoded = 1;
         },
         Built("<FORM ACTION=\"a\" METHOD=GET SCRIPT=\"check.js\" "
               "ENCTYPE=\"application/x-www-form-urlencoded\"" +
               end)},
        {[](CFormDlg& d) {
             d.m_strAction = "a";
             d.m_nMethod = 0;
             d.m_bUrlEncoded = 1;
         },
         Built("<FORM ACTION=\"a\" METHOD=POST ENCTYPE=\"application/x-www-form-urlencoded\"" + end)},
        // Blanks and quotes are copied as typed.
        {[](CFormDlg& d) {
             d.m_strAction = " ";
             d.m_nMethod = 1;
             d.m_strScript = "x\" y";
         },
         Built("<FORM ACTION=\" \" METHOD=GET SCRIPT=\"x\" y\"" + end)},
        // No method chosen (only a dialog run without the command's pre-set): no method word.
        {[](CFormDlg& d) { d.m_strAction = "a"; }, Built("<FORM ACTION=\"a\" METHOD=" + end)},
        {[](CFormDlg& d) {
             // Everything but the action is filled, so the empty action alone causes the failure.
             // The row with a single blank as action passes, which shows that the check looks for
             // an empty string and does not trim.
             d.m_nMethod = 0;
             d.m_strScript = "s.js";
             d.m_bUrlEncoded = 1;
         },
         Failed("You must have an action URL...")},
    });
}

// Here the values start in the controls and not in the fields. Each text is different, so a field
// tied to the wrong control shows up.
TEST(FormDlg, ReadsEveryFieldFromItsControl) {
    CFormDlg dlg;
    const OkAnswer result = PressOk(dlg, [](MemoryDialogControls& c) {
        c.SetText(CFormDlg::kAction, "act");
        c.Click(1053);  // "Get"
        c.Click(CFormDlg::kUrlEncoded);
        c.SetText(CFormDlg::kScript, "scr");
    });
    ASSERT_EQ(result.outcome, OkOutcome::Closed);
    EXPECT_EQ(dlg.m_strAction, "act");
    EXPECT_EQ(dlg.m_nMethod, 1);
    EXPECT_EQ(dlg.m_bUrlEncoded, 1);
    EXPECT_EQ(dlg.m_strScript, "scr");
}

TEST(FormCommand, StartsWithPostAndLeavesTheCaretOnTheEmptyLine) {
    // The selection 2 to 7 covers exactly "[sel]", so a successful insert has to replace those
    // five characters and keep "ab" and "cd".
    ViewHarness h("ab[sel]cd", {2, 7});
    h.view.m_strLastImage = "img.gif";
    // The script presses OK twice. The first press fails on the empty action and must leave the
    // dialog open, otherwise the second could not succeed.
    h.dialogs.Push([](ScriptedDialog& dialog) {
        EXPECT_EQ(dialog.Ok(), Failed("You must have an action URL..."));  // stays open
        dialog.controls.SetText(CFormDlg::kAction, "/cgi-bin/order");
        dialog.Ok();
    });
    h.view.ExecuteCommand(ID_FORM);
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    // The shown controls are a copy from the moment the dialog opened, before the script touched
    // them, so this tests the command's own starting value.
    EXPECT_EQ(h.dialogs.runs[0].shown.GetRadio(CFormDlg::kMethod), 0);
    EXPECT_TRUE(h.dialogs.runs[0].ok);
    const std::string tag = "<FORM ACTION=\"/cgi-bin/order\" METHOD=POST>\r\n\r\n</FORM>";
    EXPECT_EQ(h.text.GetText(), "ab" + tag + "cd");
    // The caret belongs just after the first line break inside the tag. The start tag has 42
    // characters, so the line feed is at index 43 and the caret at 2 + 43 + 1 = 46.
    EXPECT_EQ(h.Caret(), 2 + tag.find('\n') + 1);
    EXPECT_EQ(h.text.GetSelection().start, h.Caret());
    // The form has no image, so its command must leave the remembered address as it was.
    EXPECT_EQ(h.view.m_strLastImage, "img.gif");
}

TEST(FormsCommands, AFailedCheckThenCancelInsertsAndStoresNothing) {
    struct Case {
        CommandId command;
        const char* message;
    };
    // Each of these dialogs opens with its required field empty, so pressing OK at once gives that
    // field's message.
    const Case cases[] = {
        {ID_FORM, "You must have an action URL..."},
        {ID_INPUT, "The input control must have a name!"},
        {ID_SELECT, "You must supply the select control name!"},
        {ID_OPTION, "You must supply a value for this option!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ViewHarness h("ab[sel]cd", {2, 7});
        h.view.m_strLastImage = "img.gif";
        // Capturing the row by reference works because the script runs inside the ExecuteCommand
        // call below, while the row still exists. Returning without a successful OK counts as
        // Cancel.
        h.dialogs.Push(
            [&](ScriptedDialog& dialog) { EXPECT_EQ(dialog.Ok(), Failed(c.message)); });  // then Cancel
        h.view.ExecuteCommand(c.command);
        ASSERT_EQ(h.dialogs.runs.size(), 1u);
        EXPECT_FALSE(h.dialogs.runs[0].ok);
        EXPECT_EQ(h.text.GetText(), "ab[sel]cd");
        // Equal text alone would not prove that nothing happened: deleting and reinserting the
        // selection could give the same text. The modified flag and the unchanged selection close
        // that gap.
        EXPECT_FALSE(h.text.IsModified());
        EXPECT_EQ(h.text.GetSelection().start, 2u);
        EXPECT_EQ(h.text.GetSelection().end, 7u);
        // This matters most for Input and Select, whose commands replace the address after a
        // successful OK; a cancelled dialog must not get that far.
        EXPECT_EQ(h.view.m_strLastImage, "img.gif");
    }
}

// ---- Input ----

TEST(InputDlg, WritesEachTypeWithOnlyTheFieldsThatTypeUses) {
    // Every field is filled, so each row shows what its type ignores.
    const auto all = [](CInputDlg& d, int type) {
        // The type is the only thing that differs between rows. The range 1 to 10 is valid and the
        // accept and source fields are filled, so every type passes its check.
        d.m_nType = type;
        d.m_strName = "n";
        d.m_bChecked = 1;
        d.m_strAccept = "image/gif";
        d.m_strSrc = "go.gif";
        d.m_nAlign = 4;
        d.m_nMin = 1;
        d.m_nMax = 10;
        d.m_nSize = 20;
        d.m_nMaxLength = 40;
    };
    const std::string start = "<INPUT NAME=\"n\" TYPE=";
    std::vector<BuildCase<CInputDlg>> cases;
    // Each text is what follows TYPE= in the tag. CHECKED appears for check boxes and radio
    // buttons, sizes for text and password, and alignment for images alone, though all the fields
    // are set in every row.
    const std::pair<int, std::string> rows[] = {
        {CInputDlg::kCheckbox, "CHECKBOX CHECKED>"},
        {CInputDlg::kFile, "FILE ACCEPT=\"image/gif\">"},
        {CInputDlg::kHidden, "HIDDEN>"},
        {CInputDlg::kImage, "IMAGE SRC=\"go.gif\" ALIGN=middle>"},
        {CInputDlg::kPassword, "PASSWORD SIZE=20 MAXLENGTH=40>"},
        {CInputDlg::kRadio, "RADIO CHECKED>"},
        {CInputDlg::kRange, "RANGE MIN=1 MAX=10>"},
        {CInputDlg::kReset, "RESET>"},
        {CInputDlg::kScribble, "SCRIBBLE>"},
        {CInputDlg::kSubmit, "SUBMIT>"},
        {CInputDlg::kText, "TEXT SIZE=20 MAXLENGTH=40>"},
    };
    // The type is copied so that each setter keeps its own row's number, while the shared filler
    // is taken by reference and lives until the cases have run.
    for (const auto& [type, rest] : rows)
        cases.push_back({[&all, type](CInputDlg& d) { all(d, type); }, Built(start + rest)});
    ExpectBuilds(cases);
}

// The order is name, value, type, the type's own attributes, error, disabled. Empty strings and
// zero sizes leave their attribute out altogether.
TEST(InputDlg, BuildsTheCommonAttributesInOrder) {
    ExpectBuilds<CInputDlg>({
        {[](CInputDlg& d) {
             d.m_strName = "agree";
             // These rows use bare numbers where the test above uses the named constants, so
             // renumbering the types breaks them even if constants and builder change together.
             d.m_nType = 0;
             d.m_nAlign = 0;
         },
         Built("<INPUT NAME=\"agree\" TYPE=CHECKBOX>")},
        {[](CInputDlg& d) {
             d.m_strName = "h";
             d.m_nType = 2;
             d.m_strValue = "7";
             d.m_strError = "bad";
             d.m_bDisabled = 1;
         },
         Built("<INPUT NAME=\"h\" VALUE=\"7\" TYPE=HIDDEN ERROR=\"bad\" DISABLED>")},
        {[](CInputDlg& d) {
             d.m_strName = "q";
             d.m_nType = 10;
             d.m_nSize = 20;
             d.m_nMaxLength = 40;
             d.m_bChecked = 1;
         },
         Built("<INPUT NAME=\"q\" TYPE=TEXT SIZE=20 MAXLENGTH=40>")},
        {[](CInputDlg& d) {
             d.m_strName = "p";
             d.m_nType = 4;
             // The size stays at 0 and is left out, while the maximum length is written: the two
             // are decided separately.
             d.m_nMaxLength = 8;
         },
         Built("<INPUT NAME=\"p\" TYPE=PASSWORD MAXLENGTH=8>")},
        {[](CInputDlg& d) {
             d.m_strName = "c";
             d.m_nType = 0;
             d.m_nSize = 30;
         },
         Built("<INPUT NAME=\"c\" TYPE=CHECKBOX>")},
        {[](CInputDlg& d) {
             d.m_strName = "r";
             d.m_nType = 5;
         },
         Built("<INPUT NAME=\"r\" TYPE=RADIO>")},
        // Numbers above 32767 stay unsigned.
        {[](CInputDlg& d) {
             d.m_strName = "t";
             d.m_nType = 10;
             // As a signed 16-bit number 40000 would be written as -25536.
             d.m_nSize = 40000;
             d.m_nMaxLength = 65535;
         },
         Built("<INPUT NAME=\"t\" TYPE=TEXT SIZE=40000 MAXLENGTH=65535>")},
        {[](CInputDlg& d) {
             d.m_strName = "r";
             d.m_nType = 6;
             d.m_nMin = 32768;
             d.m_nMax = 65535;
         },
         Built("<INPUT NAME=\"r\" TYPE=RANGE MIN=32768 MAX=65535>")},
        // Blanks and quotes copied unchanged.
        {[](CInputDlg& d) {
             d.m_strName = " ";
             d.m_nType = 9;
             d.m_strValue = "say \"hi\"";
         },
         Built("<INPUT NAME=\" \" VALUE=\"say \"hi\"\" TYPE=SUBMIT>")},
        // No type chosen (only a dialog run without the command's pre-set): no type word.
        {[](CInputDlg& d) { d.m_strName = "x"; }, Built("<INPUT NAME=\"x\" TYPE=>")},
    });
}

// Right, top and bottom have two blanks before ALIGN, left and middle have one. The comparison is
// exact, so tidying the blanks in the builder would fail here. Index -1 means no button chosen and
// 0 means "None"; both write nothing.
TEST(InputDlg, ImageAlignmentKeepsItsBlanks) {
    const std::pair<int, const char*> rows[] = {
        {-1, ""},
        {0, ""},
        {1, " ALIGN=left"},
        {2, "  ALIGN=right"},
        {3, "  ALIGN=top"},
        {4, " ALIGN=middle"},
        {5, "  ALIGN=bottom"},
    };
    for (const auto& [align, text] : rows) {
        SCOPED_TRACE(align);
        CInputDlg dlg;
        dlg.m_strName = "go";
        dlg.m_nType = CInputDlg::kImage;
        dlg.m_strSrc = "go.gif";
        dlg.m_nAlign = align;
        EXPECT_EQ(BuildOf(dlg),
                  Built(std::string("<INPUT NAME=\"go\" TYPE=IMAGE SRC=\"go.gif\"") + text + ">"));
    }
}

// The name is checked before anything else, then just the field that the chosen type needs: accept
// for files, source for images, the range for ranges.
TEST(InputDlg, ChecksTheNameThenOnlyTheChosenTypesField) {
    const OkAnswer noName = Failed("The input control must have a name!");
    const OkAnswer noAccept = Failed(kNoAcceptMessage);
    const OkAnswer noSrc = Failed("You must supply the IMAGE URL!");
    const OkAnswer badRange = Failed("Your Minimum and Maximum ranges do not agree!");
    ExpectBuilds<CInputDlg>({
        {[](CInputDlg& d) { d.m_nType = 1; }, noName},  // two failures: the name comes first
        {[](CInputDlg& d) { d.m_nType = 3; }, noName},
        {[](CInputDlg& d) {
             d.m_strName = "f";
             d.m_nType = 1;
             // The source is filled on purpose: it must not satisfy a file input. The image row
             // further down does the reverse and fills accept while the source is missing.
             d.m_strSrc = "s";
         },
         noAccept},
        {[](CInputDlg& d) {
             d.m_strName = "f";
             d.m_nType = 1;
             d.m_strAccept = "image/gif";
         },
         Built("<INPUT NAME=\"f\" TYPE=FILE ACCEPT=\"image/gif\">")},
        {[](CInputDlg& d) {
             d.m_strName = "i";
             d.m_nType = 3;
             d.m_strAccept = "a";
         },
         noSrc},
        {[](CInputDlg& d) {
             d.m_strName = "r";
             d.m_nType = 6;
         },
         badRange},  // the defaults 0 and 0
        {[](CInputDlg& d) {
             d.m_strName = "r";
             d.m_nType = 6;
             // Equal bounds are refused as well, so the minimum has to be strictly below the
             // maximum.
             d.m_nMin = 5;
             d.m_nMax = 5;
         },
         badRange},
        {[](CInputDlg& d) {
             d.m_strName = "r";
             d.m_nType = 6;
             d.m_nMin = 6;
             d.m_nMax = 5;
         },
         badRange},
        {[](CInputDlg& d) {
             d.m_strName = "r";
             d.m_nType = 6;
             // Tests that the bounds are compared as unsigned numbers. Taken as signed 16-bit
             // values, 40000 would be -25536, which is below 30000, and the range would wrongly
             // pass.
             d.m_nMin = 40000;
             d.m_nMax = 30000;
         },
         badRange},
        {[](CInputDlg& d) {
             d.m_strName = "r";
             d.m_nType = 6;
             d.m_nMin = 1;
             d.m_nMax = 10;
         },
         Built("<INPUT NAME=\"r\" TYPE=RANGE MIN=1 MAX=10>")},
        {[](CInputDlg& d) {
             d.m_strName = "r";
             d.m_nType = 6;
             // The narrowest range at the bottom end. A minimum of 0 is written as MIN=0, unlike a
             // size of 0, which is left out.
             d.m_nMin = 0;
             d.m_nMax = 1;
         },
         Built("<INPUT NAME=\"r\" TYPE=RANGE MIN=0 MAX=1>")},
        // Another type's empty field is not required.
        {[](CInputDlg& d) {
             d.m_strName = "t";
             d.m_nType = 10;
             d.m_nMin = 5;
             d.m_nMax = 5;
         },
         Built("<INPUT NAME=\"t\" TYPE=TEXT>")},
    });
}

TEST(InputDlg, TypeAndAlignmentAreIndependentGroups) {
    const DialogTemplate* tmpl = FindDialogTemplate(CInputDlg::kTemplate);
    // Has to stop the test here, because the pointer is dereferenced in the next lines.
    ASSERT_NE(tmpl, nullptr);
    std::vector<int> type, align;
    // The place of a button in this list is the index stored in the field: 1056 is at place 3, the
    // image type. Reordering the buttons in the template would silently change what a stored index
    // means, and the two lists below guard against that.
    for (const DialogItem* item : RadioGroup(*tmpl, CInputDlg::kType)) type.push_back(item->id);
    for (const DialogItem* item : RadioGroup(*tmpl, CInputDlg::kAlign)) align.push_back(item->id);
    EXPECT_EQ(type, (std::vector<int>{1105, 1053, 1054, 1056, 1057, 1058, 1059, 1060, 1106, 1107, 1108}));
    EXPECT_EQ(align, (std::vector<int>{1119, 1120, 1121, 1122, 1123, 1124}));

    CInputDlg dlg;
    // Both groups start at their first button, as they do when the command opens the dialog.
    dlg.m_nType = 0;
    dlg.m_nAlign = 0;
    const OkAnswer result = PressOk(dlg, [](MemoryDialogControls& c) {
        c.SetText(CInputDlg::kName, "n");
        // The clicks alternate between the groups. If the template ran them together as one group,
        // choosing a type would clear the alignment and the checks in between would fail.
        c.Click(kInputBottomButton);
        c.Click(kInputTextButton);  // "Bottom" stays chosen
        EXPECT_EQ(c.GetRadio(CInputDlg::kAlign), 5);
        c.Click(kInputLeftButton);  // "Text" stays chosen
        EXPECT_EQ(c.GetRadio(CInputDlg::kType), CInputDlg::kText);
        EXPECT_EQ(c.GetRadio(CInputDlg::kAlign), 1);
        c.Click(kInputImageButton);
        c.Click(kInputBottomButton);
        c.SetText(CInputDlg::kSrc, "b.gif");
    });
    ASSERT_EQ(result.outcome, OkOutcome::Closed);
    EXPECT_EQ(dlg.m_nType, CInputDlg::kImage);
    EXPECT_EQ(dlg.m_nAlign, 5);
    // The tag is built during OK from the final choices, so the earlier clicks on "Text" and
    // "Left" leave no trace.
    EXPECT_EQ(dlg.m_strTag, "<INPUT NAME=\"n\" TYPE=IMAGE SRC=\"b.gif\"  ALIGN=bottom>");
}

TEST(InputDlg, ReadsEveryFieldFromItsControl) {
    CInputDlg dlg;
    const OkAnswer result = PressOk(dlg, [](MemoryDialogControls& c) {
        c.SetText(CInputDlg::kName, "name");
        c.SetText(CInputDlg::kValue, "value");
        // A range type is chosen although accept, source and sizes are filled too: all the
        // controls are read, whatever the type. The limits 3 and 40000 are in order, so the check
        // passes and the dialog closes.
        c.Click(kInputRangeButton);
        c.SetText(CInputDlg::kAccept, "accept");
        c.SetText(CInputDlg::kSrc, "src");
        c.Click(1123);  // "Middle"
        c.SetText(CInputDlg::kMin, "3");
        c.SetText(CInputDlg::kMax, "40000");
        c.SetText(CInputDlg::kError, "error");
        c.Click(CInputDlg::kChecked);
        c.Click(CInputDlg::kDisabled);
        c.SetText(CInputDlg::kSize, "5");
        c.SetText(CInputDlg::kMaxLength, "6");
    });
    ASSERT_EQ(result.outcome, OkOutcome::Closed) << result.message;
    EXPECT_EQ(dlg.m_strName, "name");
    EXPECT_EQ(dlg.m_strValue, "value");
    EXPECT_EQ(dlg.m_nType, CInputDlg::kRange);
    EXPECT_EQ(dlg.m_strAccept, "accept");
    EXPECT_EQ(dlg.m_strSrc, "src");
    EXPECT_EQ(dlg.m_nAlign, 4);
    EXPECT_EQ(dlg.m_nMin, 3);
    EXPECT_EQ(dlg.m_nMax, 40000);
    EXPECT_EQ(dlg.m_strError, "error");
    EXPECT_EQ(dlg.m_bChecked, 1);
    EXPECT_EQ(dlg.m_bDisabled, 1);
    EXPECT_EQ(dlg.m_nSize, 5);
    EXPECT_EQ(dlg.m_nMaxLength, 6);
    // Accept, source, alignment, checked and the sizes were read into their fields above but are
    // missing here, because a range does not use them.
    EXPECT_EQ(dlg.m_strTag,
              "<INPUT NAME=\"name\" VALUE=\"value\" TYPE=RANGE MIN=3 MAX=40000 ERROR=\"error\" DISABLED>");
}

TEST(InputDlg, RefusesANumberInExchangeOrderBeforeAnyCheck) {
    // The members follow the order in which the dialog reads its numbers, not their order on
    // screen. Row one has faults in the maximum and the size and reports the maximum; row two has
    // faults in the maximum length and the minimum and reports the maximum length.
    struct Case {
        const char* max;
        const char* maxLength;
        const char* min;
        const char* size;
        int control;
        std::string message;
    };
    // The limits 0 and 65535 are part of the message. An empty text counts as not a number and is
    // not taken as 0, while 65536 is a number but one too large.
    const std::string notANumber = NotANumberMessage(0, 65535);
    const Case cases[] = {
        {"x", "0", "0", "y", CInputDlg::kMax, notANumber},  // two faults: the first read wins
        {"0", "x", "y", "0", CInputDlg::kMaxLength, notANumber},
        {"0", "0", "", "0", CInputDlg::kMin, notANumber},
        {"0", "0", "0", "65536", CInputDlg::kSize, OutOfRangeMessage(0, 65535)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        CInputDlg dlg;
        dlg.m_nType = 0;
        const OkAnswer answer = PressOk(dlg, [&](MemoryDialogControls& controls) {
            // The name is left empty: a refused number stops reading before the checks run.
            controls.SetText(CInputDlg::kMax, c.max);
            controls.SetText(CInputDlg::kMaxLength, c.maxLength);
            controls.SetText(CInputDlg::kMin, c.min);
            controls.SetText(CInputDlg::kSize, c.size);
        });
        // The answer carries the control's number as well as the message, so a correct message on
        // the wrong control still fails.
        EXPECT_EQ(answer, Refused(c.control, c.message));
    }
}

TEST(InputCommand, StartsWithCheckboxAndNoneAndRemembersTheImageUrl) {
    ViewHarness h("ab[sel]cd", {2, 7});
    h.view.m_strLastImage = "old.gif";
    h.dialogs.Push([](ScriptedDialog& dialog) {
        dialog.controls.SetText(CInputDlg::kName, "go");
        // With the name given and the image type chosen, the empty source is the one fault left,
        // so the first OK must report it.
        dialog.controls.Click(kInputImageButton);
        EXPECT_EQ(dialog.Ok(), Failed("You must supply the IMAGE URL!"));  // stays open
        dialog.controls.SetText(CInputDlg::kSrc, "go.gif");
        dialog.controls.Click(1121);  // "Right"
        dialog.Ok();
    });
    h.view.ExecuteCommand(ID_INPUT);
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    const MemoryDialogControls& shown = h.dialogs.runs[0].shown;
    EXPECT_EQ(shown.GetRadio(CInputDlg::kType), 0);
    EXPECT_EQ(shown.GetRadio(CInputDlg::kAlign), 0);
    EXPECT_EQ(shown.GetText(CInputDlg::kSrc), "");  // the remembered image is not offered here
    EXPECT_EQ(shown.GetText(CInputDlg::kSize), "0");
    const std::string tag = "<INPUT NAME=\"go\" TYPE=IMAGE SRC=\"go.gif\"  ALIGN=right>";
    EXPECT_EQ(h.text.GetText(), "ab" + tag + "cd");
    // An input has no end tag and no inner line, so the caret goes after the whole tag: 2 + 54 =
    // 56.
    EXPECT_EQ(h.Caret(), 2 + tag.size());
    EXPECT_EQ(h.text.GetSelection().start, h.Caret());
    EXPECT_EQ(h.view.m_strLastImage, "go.gif");

    // The Image command now starts with the image address given here.
    h.dialogs.PushCancel();
    // Uses the same view as before, since the remembered address is kept there. The queued Cancel
    // ends the dialog without changing the text; only its opening state is of interest.
    h.view.ExecuteCommand(ID_IMAGE);
    ASSERT_EQ(h.dialogs.runs.size(), 2u);
    EXPECT_EQ(h.dialogs.runs[1].shown.GetText(CImageDlg::kSrc), "go.gif");
}

// After a successful OK the command stores the source field whatever the type. The source was
// never filled here, so the old address is replaced by an empty one.
TEST(InputCommand, ATypeWithoutAnImageEmptiesTheRememberedImage) {
    ViewHarness h("", {0, 0});
    h.view.m_strLastImage = "old.gif";
    h.dialogs.PushOk([](MemoryDialogControls& c) {
        c.SetText(CInputDlg::kName, "q");
        c.Click(kInputTextButton);
    });
    h.view.ExecuteCommand(ID_INPUT);
    EXPECT_EQ(h.text.GetText(), "<INPUT NAME=\"q\" TYPE=TEXT>");
    EXPECT_EQ(h.view.m_strLastImage, "");
}

// ---- Select ----

TEST(SelectDlg, BuildsTheSelectElement) {
    const std::string end = ">\r\n\r\n</SELECT>";
    ExpectBuilds<CSelectDlg>({
        {[](CSelectDlg& d) {
             d.m_strName = "colour";
             d.m_nSize = 5;
             d.m_nAlign = 0;
         },
         Built("<SELECT NAME=\"colour\" SIZE=5" + end)},
        {[](CSelectDlg& d) {
             d.m_strName = "n";
             d.m_nSize = 5;
             d.m_strSrc = "s.gif";
             d.m_nAlign = 4;
             d.m_nWidth = 10;
             d.m_nHeight = 4;
             // One flag adds "en" to both measures, so width and height cannot have different
             // units.
             d.m_bEns = 1;
         },
         Built("<SELECT NAME=\"n\" SIZE=5 SRC=\"s.gif\" ALIGN=middle WIDTH=10en HEIGHT=4en" + end)},
        // Without a source the image's alignment and measures are left out.
        {[](CSelectDlg& d) {
             d.m_strName = "n";
             d.m_nSize = 5;
             d.m_nAlign = 2;
             d.m_nWidth = 10;
             d.m_nHeight = 4;
             d.m_bEns = 1;
         },
         Built("<SELECT NAME=\"n\" SIZE=5" + end)},
        {[](CSelectDlg& d) {
             d.m_strName = "n";
             d.m_nSize = 1;
             d.m_strSrc = "s";
             // Without the flag the number stands alone, and the height left at 0 is omitted.
             d.m_nWidth = 40000;
         },
         Built("<SELECT NAME=\"n\" SIZE=1 SRC=\"s\" WIDTH=40000" + end)},
        {[](CSelectDlg& d) {
             d.m_strName = "n";
             d.m_nSize = 500;
             d.m_strSrc = "s";
             d.m_nHeight = 4096;
         },
         Built("<SELECT NAME=\"n\" SIZE=500 SRC=\"s\" HEIGHT=4096" + end)},
        {[](CSelectDlg& d) {
             d.m_strName = "n";
             d.m_nSize = 2;
             d.m_strError = "e\"";
             d.m_bMultiple = 1;
             d.m_bDisabled = 1;
             // The flag has no effect without a source, since there is no width or height for it
             // to mark.
             d.m_bEns = 1;
         },
         Built("<SELECT NAME=\"n\" SIZE=2 ERROR=\"e\"\" MULTIPLE DISABLED" + end)},
        {[](CSelectDlg& d) {
             d.m_strName = " ";
             d.m_nSize = 3;
             d.m_bDisabled = 1;
         },
         Built("<SELECT NAME=\" \" SIZE=3 DISABLED" + end)},
        {[](CSelectDlg& d) {
             d.m_nSize = 5;
             d.m_strSrc = "s";
         },
         Failed("You must supply the select control name!")},
    });
}

// Same indexes as in the Input dialog, but here each alignment has a single blank in front. The
// two builders differ on this point and cannot share one table of texts.
TEST(SelectDlg, ImageAlignmentByIndex) {
    const std::pair<int, const char*> rows[] = {
        {-1, ""},
        {0, ""},
        {1, " ALIGN=left"},
        {2, " ALIGN=right"},
        {3, " ALIGN=top"},
        {4, " ALIGN=middle"},
        {5, " ALIGN=bottom"},
    };
    for (const auto& [align, text] : rows) {
        SCOPED_TRACE(align);
        CSelectDlg dlg;
        dlg.m_strName = "n";
        dlg.m_nSize = 5;
        dlg.m_strSrc = "s.gif";
        dlg.m_nAlign = align;
        EXPECT_EQ(BuildOf(dlg), Built(std::string("<SELECT NAME=\"n\" SIZE=5 SRC=\"s.gif\"") + text +
                                      ">\r\n\r\n</SELECT>"));
    }
}

TEST(SelectDlg, ReadsItsFieldsWithTheirRanges) {
    struct Case {
        const char* height;
        const char* size;
        const char* width;
        OkAnswer expect;
    };
    // The first two rows sit on the accepted limits, and 4097, 0 and 501 lie just outside them. In
    // the row with three faults the height is reported, so it is read before size and width. A
    // refusal comes while the controls are read, before any tag is built.
    const Case cases[] = {
        {"0", "1", "65535", Built("<SELECT NAME=\"n\" SIZE=1 SRC=\"s\" WIDTH=65535>\r\n\r\n</SELECT>")},
        {"4096", "500", "0", Built("<SELECT NAME=\"n\" SIZE=500 SRC=\"s\" HEIGHT=4096>\r\n\r\n</SELECT>")},
        {"4097", "5", "0", Refused(CSelectDlg::kHeight, OutOfRangeMessage(0, 4096))},
        {"0", "0", "0", Refused(CSelectDlg::kSize, OutOfRangeMessage(1, 500))},
        {"0", "501", "0", Refused(CSelectDlg::kSize, OutOfRangeMessage(1, 500))},
        {"5000", "0", "x", Refused(CSelectDlg::kHeight, OutOfRangeMessage(0, 4096))},  // first wins
        {"0", "five", "0", Refused(CSelectDlg::kSize, NotANumberMessage(1, 500))},
        {"0", "5", "", Refused(CSelectDlg::kWidth, NotANumberMessage(0, 65535))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " " + c.size + " " + c.width);
        CSelectDlg dlg;
        const OkAnswer result = PressOk(dlg, [&](MemoryDialogControls& controls) {
            controls.SetText(CSelectDlg::kName, "n");
            controls.SetText(CSelectDlg::kSrc, "s");
            controls.SetText(CSelectDlg::kHeight, c.height);
            controls.SetText(CSelectDlg::kSize, c.size);
            controls.SetText(CSelectDlg::kWidth, c.width);
        });
        EXPECT_EQ(result, c.expect);
    }
}

TEST(SelectDlg, ReadsEveryFieldFromItsControl) {
    CSelectDlg dlg;
    const OkAnswer result = PressOk(dlg, [](MemoryDialogControls& c) {
        c.SetText(CSelectDlg::kName, "name");
        c.SetText(CSelectDlg::kSize, "7");
        c.Click(CSelectDlg::kMultiple);
        c.Click(CSelectDlg::kDisabled);
        c.SetText(CSelectDlg::kSrc, "src");
        c.Click(kSelectMiddleButton);
        c.SetText(CSelectDlg::kWidth, "11");
        c.SetText(CSelectDlg::kHeight, "12");
        c.Click(CSelectDlg::kEns);
        c.SetText(CSelectDlg::kError, "error");
    });
    ASSERT_EQ(result.outcome, OkOutcome::Closed) << result.message;
    EXPECT_EQ(dlg.m_nAlign, 4);
    // The flags come last, with MULTIPLE before DISABLED, and the alignment index 4 from the click
    // on "Middle" becomes ALIGN=middle.
    EXPECT_EQ(dlg.m_strTag,
              "<SELECT NAME=\"name\" SIZE=7 SRC=\"src\" ALIGN=middle WIDTH=11en HEIGHT=12en ERROR=\"error\" "
              "MULTIPLE "
              "DISABLED>\r\n\r\n</SELECT>");
}

TEST(SelectCommand, StartsWithNoneAndFiveShownAndRemembersTheImageUrl) {
    ViewHarness h("ab[sel]cd", {2, 7});
    h.view.m_strLastImage = "old.gif";
    h.dialogs.Push([](ScriptedDialog& dialog) {
        EXPECT_EQ(dialog.Ok(), Failed("You must supply the select control name!"));  // stays open
        dialog.controls.SetText(CSelectDlg::kName, "colour");
        dialog.Ok();
    });
    h.view.ExecuteCommand(ID_SELECT);
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    const MemoryDialogControls& shown = h.dialogs.runs[0].shown;
    EXPECT_EQ(shown.GetRadio(CSelectDlg::kAlign), 0);
    // The starting size has to lie within 1 to 500: a dialog opening with 0 would be refused on OK
    // until the user changed it.
    EXPECT_EQ(shown.GetText(CSelectDlg::kSize), "5");
    EXPECT_EQ(shown.GetText(CSelectDlg::kSrc), "");  // the remembered image is not offered here
    const std::string tag = "<SELECT NAME=\"colour\" SIZE=5>\r\n\r\n</SELECT>";
    EXPECT_EQ(h.text.GetText(), "ab" + tag + "cd");
    // The caret goes to the empty line where options will be typed. The start tag has 29
    // characters, so the line feed is at index 30 and the caret at 2 + 30 + 1 = 33.
    EXPECT_EQ(h.Caret(), 2 + tag.find('\n') + 1);
    EXPECT_EQ(h.text.GetSelection().start, h.Caret());
    EXPECT_EQ(h.view.m_strLastImage, "");  // replaced, even by an empty source
}

TEST(SelectCommand, StoresTheSourceTyped) {
    ViewHarness h;
    h.dialogs.PushOk([](MemoryDialogControls& c) {
        c.SetText(CSelectDlg::kName, "n");
        c.SetText(CSelectDlg::kSrc, "s.gif");
    });
    h.view.ExecuteCommand(ID_SELECT);
    // SIZE=5 appears although the script never set it: it is the starting value, read back from
    // its control on OK.
    EXPECT_EQ(h.text.GetText(), "<SELECT NAME=\"n\" SIZE=5 SRC=\"s.gif\">\r\n\r\n</SELECT>");
    EXPECT_EQ(h.view.m_strLastImage, "s.gif");
}

// ---- Option ----

TEST(OptionDlg, BuildsTheOptionStartTag) {
    // The order is value, shape, error, disabled, selected. A single blank counts as a value, and
    // quotes inside a text are copied unchanged.
    ExpectBuilds<COptionDlg>({
        {[](COptionDlg& d) { d.m_strValue = "red"; }, Built("<OPTION VALUE=\"red\">")},
        {[](COptionDlg& d) {
             d.m_strValue = "red";
             d.m_bDisabled = 1;
             d.m_bSelected = 1;
         },
         Built("<OPTION VALUE=\"red\" DISABLED SELECTED>")},
        {[](COptionDlg& d) {
             d.m_strValue = "v";
             d.m_strShape = "circle 1,2,3";
             d.m_strError = "e";
             d.m_bDisabled = 1;
             d.m_bSelected = 1;
         },
         Built("<OPTION VALUE=\"v\" SHAPE=\"circle 1,2,3\" ERROR=\"e\" DISABLED SELECTED>")},
        {[](COptionDlg& d) {
             d.m_strValue = " ";
             d.m_strError = "a\"b";
             d.m_bSelected = 1;
         },
         Built("<OPTION VALUE=\" \" ERROR=\"a\"b\" SELECTED>")},
        {[](COptionDlg& d) {
             // Shape and selected are filled but the value is empty, so the value alone is what
             // the dialog requires.
             d.m_strShape = "s";
             d.m_bSelected = 1;
         },
         Failed("You must supply a value for this option!")},
    });
}

TEST(OptionDlg, ReadsEveryFieldFromItsControl) {
    COptionDlg dlg;
    const OkAnswer result = PressOk(dlg, [](MemoryDialogControls& c) {
        c.SetText(COptionDlg::kValue, "value");
        // Clicked before the disabled box, yet written after it: the order in the tag comes from
        // the builder, not from the clicks.
        c.Click(COptionDlg::kSelected);
        c.Click(COptionDlg::kDisabled);
        c.SetText(COptionDlg::kError, "error");
        c.SetText(COptionDlg::kShape, "shape");
    });
    ASSERT_EQ(result.outcome, OkOutcome::Closed);
    EXPECT_EQ(dlg.m_strTag, "<OPTION VALUE=\"value\" SHAPE=\"shape\" ERROR=\"error\" DISABLED SELECTED>");
}

TEST(OptionCommand, InsertsTheTagWithTheCaretAfterIt) {
    ViewHarness h("ab[sel]cd", {2, 7});
    h.view.m_strLastImage = "img.gif";
    // The failed first OK must leave the controls usable, because the same dialog is then
    // completed and accepted.
    h.dialogs.Push([](ScriptedDialog& dialog) {
        EXPECT_EQ(dialog.Ok(), Failed("You must supply a value for this option!"));  // stays open
        dialog.controls.SetText(COptionDlg::kValue, "red");
        dialog.controls.Click(COptionDlg::kSelected);
        dialog.Ok();
    });
    h.view.ExecuteCommand(ID_OPTION);
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    // The value and the selected box both start empty, so the tag below holds nothing but what the
    // script entered.
    EXPECT_EQ(h.dialogs.runs[0].shown.GetText(COptionDlg::kValue), "");
    EXPECT_EQ(h.dialogs.runs[0].shown.GetCheck(COptionDlg::kSelected), 0);
    const std::string tag = "<OPTION VALUE=\"red\" SELECTED>";
    EXPECT_EQ(h.text.GetText(), "ab" + tag + "cd");
    // No end tag is inserted, so the caret stands directly behind the tag, at 2 + 29 = 31, ready
    // for the option's text.
    EXPECT_EQ(h.Caret(), 2 + tag.size());
    EXPECT_EQ(h.text.GetSelection().start, h.Caret());
    // Unlike Input and Select, this command has no image source to store and must keep the
    // remembered address.
    EXPECT_EQ(h.view.m_strLastImage, "img.gif");
}
