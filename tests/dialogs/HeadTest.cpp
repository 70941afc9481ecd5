// Builds and commands of the document head and body dialogs.
#include <gtest/gtest.h>

#include "app/resources/CommandIds.h"
#include "app/resources/DialogTemplates.h"
#include "dialogs/BaseUrlDlg.h"
#include "tests/support/ViewHarness.h"

using namespace orvane;
using namespace orvane::test;

TEST(BaseUrlDlg, BuildsTheBaseElementOrRefusesAnEmptyUrl) {
    struct Case {
        const char* url;
        OkOutcome outcome;
        const char* result;   // m_strTag, or the failure message
    };
    const Case cases[] = {
        {"http://x.org/", OkOutcome::Closed, "<BASE HREF=\"http://x.org/\">\r\n"},
        {" ", OkOutcome::Closed, "<BASE HREF=\" \">\r\n"},            // blanks are not empty
        {"a\"b", OkOutcome::Closed, "<BASE HREF=\"a\"b\">\r\n"},      // quotes copied unchanged
        {"", OkOutcome::Failed, "You must supply the URL!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        CBaseUrlDlg dlg;
        const OkResult result = PressOk(dlg, [&](MemoryDialogControls& controls) {
            controls.SetText(CBaseUrlDlg::kUrl, c.url);
        });
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(c.outcome == OkOutcome::Closed ? dlg.m_strTag : result.message, c.result);
        if (c.outcome != OkOutcome::Closed) {
            EXPECT_EQ(dlg.m_strTag, "");
        }
    }
}

TEST(BaseUrlCommand, OffersAndRemembersTheLastUrlOfTheWindow) {
    ViewHarness h("ab", {1, 1});
    h.view.m_strLastUrl = "old/";
    h.dialogs.Push([](ScriptedDialog& dialog) {
        dialog.controls.SetText(CBaseUrlDlg::kUrl, "");
        EXPECT_EQ(dialog.Ok().outcome, OkOutcome::Failed);   // stays open
        dialog.controls.SetText(CBaseUrlDlg::kUrl, "new/");
        dialog.Ok();
    });
    h.view.ExecuteCommand(ID_BASE_URL);
    ASSERT_EQ(h.dialogs.runs.size(), 1u);
    EXPECT_EQ(h.dialogs.runs[0].shown.GetText(CBaseUrlDlg::kUrl), "old/");
    EXPECT_EQ(h.text.GetText(), "a<BASE HREF=\"new/\">\r\nb");
    EXPECT_EQ(h.Caret(), 1 + std::string("<BASE HREF=\"new/\">\r\n").size());
    EXPECT_EQ(h.view.m_strLastUrl, "new/");
}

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
