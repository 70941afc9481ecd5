// Tests of the standard skeleton: its four steps with each dialog confirmed or cancelled, the
// setting that inserts it into new documents, and the setting's profile key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dialogs/BodyDlg.h"
#include "dialogs/DocTypeDlg.h"
#include "editor/QuenDoc.h"
#include "framework/CommandRouter.h"
#include "framework/MemoryProfile.h"
#include "framework/Settings.h"
#include "resources/CommandIds.h"
#include "resources/SettingsTable.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ViewHarness.h"

namespace orvane {
namespace {

using test::RecordingHost;
using test::ViewHarness;

// The expected texts are built by joining these pieces in order: declaration, head, body, end.
// Each cancelled dialog drops its own piece, and the head and the end are in every standard
// skeleton.
const std::string kDeclaration = "<!DOCTYPE HTML PUBLIC=\"//W3O//DTD W3 HTML 3.0//EN\">\r\n";
const std::string kHead = "<HTML>\r\n<HEAD>\r\n<TITLE>Document Title</TITLE>\r\n</HEAD>\r\n";
const std::string kBody = "<BODY>\r\n\r\n</BODY>";
// Starts with a line break: after kBody it ends the "</BODY>" line, and straight after kHead,
// which already ends its own line, it makes an empty line for the caret.
const std::string kEnd = "\r\n</HTML>\r\n";

// Stops right after the line break that follows "<body>", so its size is also the caret's offset
// within the inserted skeleton. The break that opens kHtml5End then leaves the caret on an empty
// line.
const std::string kHtml5Head =
    "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
    "<title>Document Title</title>\r\n</head>\r\n<body>\r\n";
const std::string kHtml5End = "\r\n</body>\r\n</html>\r\n";

// Restores the program-wide setting after each test.
class SkeletonTest : public ::testing::Test {
protected:
    // The flag is a static member of the view class, shared by all views, so a value set in one
    // test would carry over into the next.
    void SetUp() override { saved = CQuenView::m_bAutoInsertTags; }
    void TearDown() override { CQuenView::m_bAutoInsertTags = saved; }
    int saved = 0;
};

// One pair of dialog answers, with the whole document they must give and the caret as a byte
// offset into it.
struct SkeletonCase {
    const char* name;
    bool docTypeOk, bodyOk;
    std::string text;
    std::size_t caret;
};

// The caret belongs inside the body when there is one: 8 bytes past the head, 6 for "<BODY>" and 2
// for its line break. Without a body it stays right after the head, in front of the end text.
TEST_F(SkeletonTest, EachCancelledDialogSkipsOnlyItsOwnText) {
    const SkeletonCase cases[] = {
        {"both confirmed", true, true, kDeclaration + kHead + kBody + kEnd,
         kDeclaration.size() + kHead.size() + 8},
        {"type cancelled", false, true, kHead + kBody + kEnd, kHead.size() + 8},
        {"body cancelled", true, false, kDeclaration + kHead + kEnd, kDeclaration.size() + kHead.size()},
        {"both cancelled", false, false, kHead + kEnd, kHead.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewHarness h;
        // The answers are queued before the command runs and are used in the order the dialogs
        // open: document type first, then body.
        c.docTypeOk ? h.dialogs.PushOk() : h.dialogs.PushCancel();
        c.bodyOk ? h.dialogs.PushOk() : h.dialogs.PushCancel();
        ASSERT_TRUE(h.view.ExecuteCommand(ID_INSERT_STANDARD_TAGS));
        EXPECT_EQ(h.text.GetText(), c.text);
        EXPECT_EQ(h.Caret(), c.caret);
        // An assertion that stops the test, because the two lines after it index into the runs.
        ASSERT_EQ(h.dialogs.runs.size(), 2u) << "both dialogs run, whatever the first one's answer";
        EXPECT_EQ(h.dialogs.runs[0].templateId, CDocTypeDlg::kTemplate);
        EXPECT_EQ(h.dialogs.runs[1].templateId, CBodyDlg::kTemplate);
    }
    // Both cancelled: the caret is at the start of the fifth line, the empty one.
    const std::string both = kHead + kEnd;
    // Four line feeds before the caret put it on line five, and a line break directly at the caret
    // shows that this line is empty.
    EXPECT_EQ(std::count(both.begin(), both.begin() + static_cast<long>(kHead.size()), '\n'), 4);
    EXPECT_EQ(both.substr(kHead.size(), 2), "\r\n");
}

// With the document type confirmed the declaration takes the place of "old"; with it cancelled the
// head is the first text to go in and must do so instead. The surrounding "<P>" and "</P>" have to
// survive both ways.
TEST_F(SkeletonTest, OnlyTheFirstInsertionReplacesTheSelection) {
    for (bool docTypeOk : {true, false}) {
        SCOPED_TRACE(docTypeOk ? "declaration first" : "head first");
        ViewHarness h("<P>old</P>", {3, 6});
        docTypeOk ? h.dialogs.PushOk() : h.dialogs.PushCancel();
        h.dialogs.PushCancel();
        h.view.OnInsertStandardTags();
        const std::string first = docTypeOk ? kDeclaration : std::string();
        EXPECT_EQ(h.text.GetText(), "<P>" + first + kHead + kEnd + "</P>");
    }
}

// The first run leaves the caret between its head and its end, so the second skeleton lands there
// and the two nest: head, head, end, end. The caret then follows both heads. Each run uses up two
// of the cancels.
TEST_F(SkeletonTest, ASecondSkeletonGoesInAtTheCaretOfAFilledDocument) {
    ViewHarness h;
    h.dialogs.PushCancel();
    h.dialogs.PushCancel();
    h.view.OnInsertStandardTags();
    h.dialogs.PushCancel();
    h.dialogs.PushCancel();
    h.view.OnInsertStandardTags();
    EXPECT_EQ(h.text.GetText(), kHead + kHead + kEnd + kEnd);
    EXPECT_EQ(h.Caret(), 2 * kHead.size());
}

// The remembered image goes both ways: it fills the background field when the dialog opens, and
// the confirmed field is stored back. The first cancel is for the document type dialog, so that
// the callback reaches the body dialog.
TEST_F(SkeletonTest, TheBodyStepRemembersTheImageAsTheBodyCommandDoes) {
    ViewHarness h;
    h.view.m_strLastImage = "old.gif";
    h.dialogs.PushCancel();
    h.dialogs.PushOk([](MemoryDialogControls& c) {
        EXPECT_EQ(c.GetText(CBodyDlg::kBackground), "old.gif");
        c.SetText(CBodyDlg::kBackground, "paper.gif");
    });
    h.view.OnInsertStandardTags();
    EXPECT_EQ(h.view.m_strLastImage, "paper.gif");
    EXPECT_EQ(h.text.GetText(), kHead + "<BODY BACKGROUND=\"paper.gif\">\r\n\r\n</BODY>" + kEnd);
}

TEST_F(SkeletonTest, TogglingFlipsTheSettingAndItsCheckMarkStaysEnabled) {
    ViewHarness h;
    CommandRouter route(&h.view, nullptr, nullptr, nullptr, nullptr);
    // A known start, so that the sequence 1, 0, 1 covers switching on, off and on again.
    CQuenView::m_bAutoInsertTags = 0;
    for (int expected : {1, 0, 1}) {
        ASSERT_TRUE(route.Execute(ID_AUTO_INSERT_TAGS));
        EXPECT_EQ(CQuenView::m_bAutoInsertTags, expected);
        const CommandState state = route.Query(ID_AUTO_INSERT_TAGS);
        EXPECT_TRUE(state.enabled);
        EXPECT_EQ(state.checked, expected == 1);
        EXPECT_EQ(h.view.GetAutoInsertTags(), expected);
    }
}

// Reading takes leading blanks, a minus sign and then digits up to the first other character:
// "2junk" gives 2 and so 1, "0x10" stops at the "x" and gives 0, and "+1" has no digit where one
// is needed. A number too long for an integer still counts as non-zero.
TEST_F(SkeletonTest, TheSettingIsReadAsAnyNonZeroIntegerAndWrittenAsZeroOrOne) {
    const struct {
        const char* stored;  // nullptr: no key
        int read;
    } cases[] = {
        {nullptr, 0}, {"0", 0},  {"1", 1},
        {"7", 1},     {"-1", 1}, {"  3", 1},
        {"abc", 0},   {"", 0},   {"99999999999999999999", 1},
        {"0x10", 0},  {"+1", 0}, {"2junk", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        MemoryProfile profile;
        if (c.stored) {
            ASSERT_TRUE(profile.WriteString("Settings", "AutoInsertTags", std::string_view(c.stored)));
        }
        // Neither 0 nor 1, so a read that left the flag alone would show, above all when the key
        // is missing.
        CQuenView::m_bAutoInsertTags = 5;
        CQuenView::ReadSettings(profile);
        EXPECT_EQ(CQuenView::m_bAutoInsertTags, c.read);
        CQuenView::WriteSettings(profile);
        // Asked for in lower case although the key is stored in mixed case, so names must match
        // regardless of case. The default "none" would reveal that nothing was written.
        EXPECT_EQ(profile.GetString("settings", "autoinserttags", "none"), c.read ? "1" : "0");
    }
}

TEST_F(SkeletonTest, ANewDocumentGetsTheSkeletonOnlyWhileTheSettingIsOn) {
    for (int setting : {0, 1}) {
        SCOPED_TRACE(setting);
        CQuenView::m_bAutoInsertTags = setting;
        ViewHarness h;
        RecordingHost host;
        CQuenDoc doc(host);
        doc.SetView(&h.view);
        // With the setting off no dialog opens and both queued answers stay unused.
        h.dialogs.PushCancel();
        h.dialogs.PushCancel();
        EXPECT_TRUE(doc.OnNewDocument()) << "the answers in the dialogs do not matter";
        EXPECT_EQ(h.text.GetText(), setting ? kHead + kEnd : "");
        EXPECT_EQ(doc.IsModified(), setting == 1) << "a skeleton makes the new document modified";
        EXPECT_EQ(h.dialogs.runs.size(), setting ? 2u : 0u);
    }
}

// The setting is on here, so it is the opening of a file, not the flag, that keeps the skeleton
// out. Loading must also leave the document unmodified.
TEST_F(SkeletonTest, AnOpenedFileNeverGetsTheSkeleton) {
    CQuenView::m_bAutoInsertTags = 1;
    ViewHarness h;
    RecordingHost host;
    host.store.files["/any/page.htm"] = "old";
    CQuenDoc doc(host);
    doc.SetView(&h.view);
    ASSERT_TRUE(doc.OnOpenDocument("/any/page.htm"));
    EXPECT_EQ(h.text.GetText(), "old");
    EXPECT_TRUE(h.dialogs.runs.empty());
    EXPECT_FALSE(doc.IsModified());
}

// The HTML5 skeleton asks nothing, replaces the selection, and leaves the caret on the body's
// empty line; one undo takes it all back.
TEST_F(SkeletonTest, TheHtml5SkeletonAsksNothingAndPutsTheCaretInTheBody) {
    ViewHarness h("<P>old</P>", {3, 6});
    ASSERT_TRUE(h.view.ExecuteCommand(ID_HTML5_SKELETON));
    EXPECT_EQ(h.text.GetText(), "<P>" + kHtml5Head + kHtml5End + "</P>");
    // The insertion starts at offset 3, where the replaced "old" began.
    EXPECT_EQ(h.Caret(), 3 + kHtml5Head.size());
    EXPECT_TRUE(h.dialogs.runs.empty());
    h.text.Undo();
    EXPECT_EQ(h.text.GetText(), "<P>old</P>");
    EXPECT_FALSE(h.text.CanUndo());
}

TEST_F(SkeletonTest, TheHtml5SkeletonInALineFeedDocument) {
    ViewHarness h;
    h.text.LoadText("a\n");
    h.text.SetSelection(2, 2, true);
    h.view.OnInsertHtml5Skeleton();
    std::string expected = "a\n" + kHtml5Head + kHtml5End;
    // Drops the carriage return of each pair and keeps the line feed. Every pass removes one pair,
    // so the search runs out and the loop ends.
    for (std::size_t at; (at = expected.find("\r\n")) != std::string::npos;) expected.erase(at, 1);
    EXPECT_EQ(h.text.GetText(), expected);
    // Seven bytes back from the caret is the start of "<body>\n", so the caret sits between the
    // two line feeds, on the empty line.
    EXPECT_EQ(h.text.GetText().substr(h.Caret() - 7), "<body>\n\n</body>\n</html>\n");
}

// New documents get the skeleton the settings choose, the standard one unless they choose HTML5.
TEST_F(SkeletonTest, ANewDocumentGetsTheSkeletonTheSettingsChoose) {
    const struct {
        const char* name;
        // For -1 the view is never handed the settings object, so the value stored in it has no
        // effect and the view falls back to the standard skeleton.
        int choice;  // -1: no settings at all
        std::string text;
        std::size_t dialogs;
    } cases[] = {
        {"no settings", -1, kHead + kEnd, 2},
        {"standard", settings::kSkeletonStandard, kHead + kEnd, 2},
        {"html5", settings::kSkeletonHtml5, kHtml5Head + kHtml5End, 0},
    };
    CQuenView::m_bAutoInsertTags = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryProfile profile;
        Settings settings(&profile, settings::All());
        settings.SetValue(settings::kNewSkeleton, c.choice);
        ViewHarness h;
        if (c.choice >= 0) h.view.SetSettings(&settings);
        RecordingHost host;
        CQuenDoc doc(host);
        doc.SetView(&h.view);
        // Queued for every case, though only the standard skeleton uses them; the count of runs
        // below tells the two kinds apart.
        h.dialogs.PushCancel();
        h.dialogs.PushCancel();
        EXPECT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(h.text.GetText(), c.text);
        EXPECT_EQ(h.dialogs.runs.size(), c.dialogs);
        EXPECT_TRUE(doc.IsModified());
    }
}

// The choice of skeleton does not give a new document one while automatic insertion is off.
TEST_F(SkeletonTest, TheHtml5ChoiceAloneInsertsNothing) {
    // Whether to insert is the view's static flag, while which skeleton to insert comes from the
    // settings object; the flag has to win.
    CQuenView::m_bAutoInsertTags = 0;
    MemoryProfile profile;
    Settings settings(&profile, settings::All());
    settings.SetValue(settings::kNewSkeleton, settings::kSkeletonHtml5);
    ViewHarness h;
    h.view.SetSettings(&settings);
    RecordingHost host;
    CQuenDoc doc(host);
    doc.SetView(&h.view);
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(h.text.GetText(), "");
    EXPECT_FALSE(doc.IsModified());
}

}  // namespace
}  // namespace orvane
