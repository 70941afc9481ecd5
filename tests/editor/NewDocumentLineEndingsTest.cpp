// Tests of the line breaks of new documents: the setting decides them when the document is made;
// opened files follow their own text.
#include <gtest/gtest.h>

#include <string>

#include "editor/QuenDoc.h"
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

// A document in its view, with the program's settings behind it.
struct NewDocument {
    explicit NewDocument(const Settings& settings) {
        h.view.SetSettings(&settings);
        doc.SetView(&h.view);
    }
    ViewHarness h;
    RecordingHost host;
    CQuenDoc doc{host};
};

class NewDocumentLineEndings : public ::testing::Test {
protected:
    void SetUp() override { saved = CQuenView::m_bAutoInsertTags; }
    void TearDown() override { CQuenView::m_bAutoInsertTags = saved; }
    int saved = 0;
    MemoryProfile profile;
    Settings settings{&profile, settings::All()};
};

// Snippets, the skeleton and the first save all take the setting's line break.
TEST_F(NewDocumentLineEndings, TheSettingDecidesEveryBreakOfANewDocument) {
    const struct {
        const char* name;
        int setting;
        LineEndings kind;
        std::string saved;
    } cases[] = {
        {"CRLF", settings::kNewLineCrLf, LineEndings::Crlf,
         "<HTML>\r\n<HEAD>\r\n<TITLE>Document "
         "Title</TITLE>\r\n</HEAD>\r\n<CENTER>\r\n\r\n</CENTER>\r\n</HTML>\r\n"},
        {"LF", settings::kNewLineLf, LineEndings::Lf,
         "<HTML>\n<HEAD>\n<TITLE>Document Title</TITLE>\n</HEAD>\n<CENTER>\n\n</CENTER>\n</HTML>\n"},
    };
    CQuenView::m_bAutoInsertTags = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SetValue(settings::kNewLineEnding, c.setting);
        NewDocument d(settings);
        d.h.dialogs.PushCancel();
        d.h.dialogs.PushCancel();
        ASSERT_TRUE(d.doc.OnNewDocument());
        EXPECT_EQ(d.h.text.LineEndingKind(), c.kind);
        ASSERT_TRUE(d.h.view.ExecuteCommand(ID_CENTER));
        d.host.saveAsAnswer = "/new/page.htm";
        ASSERT_TRUE(d.doc.DoFileSave());
        EXPECT_EQ(d.host.store.files["/new/page.htm"], c.saved);
    }
}

// An opened file keeps following its own text, whatever the setting: one without line breaks gets
// "\r\n", as it always did.
TEST_F(NewDocumentLineEndings, OpenedFilesFollowTheirOwnText) {
    settings.SetValue(settings::kNewLineEnding, settings::kNewLineLf);
    const struct {
        const char* bytes;
        LineEndings kind;
    } cases[] = {
        {"a\r\nb", LineEndings::Crlf},
        {"a", LineEndings::Crlf},
        {"a\nb", LineEndings::Lf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        NewDocument d(settings);
        d.host.store.files["/any/page.htm"] = c.bytes;
        ASSERT_TRUE(d.doc.OnOpenDocument("/any/page.htm"));
        EXPECT_EQ(d.h.text.LineEndingKind(), c.kind);
    }
}

// A change of the setting is for the documents made after it.
TEST_F(NewDocumentLineEndings, AChangeOfTheSettingLeavesTheOpenDocumentsBe) {
    NewDocument before(settings);
    ASSERT_TRUE(before.doc.OnNewDocument());
    settings.SetValue(settings::kNewLineEnding, settings::kNewLineLf);
    NewDocument after(settings);
    ASSERT_TRUE(after.doc.OnNewDocument());
    EXPECT_EQ(before.h.text.LineEndingKind(), LineEndings::Crlf);
    EXPECT_EQ(after.h.text.LineEndingKind(), LineEndings::Lf);
    ASSERT_TRUE(before.h.view.ExecuteCommand(ID_LINE_BREAK));
    EXPECT_EQ(before.h.text.GetText(), "<BR>\r\n");
    EXPECT_FALSE(after.doc.IsModified()) << "a new, empty document is not modified";
}

}  // namespace
}  // namespace orvane
