// Every attribute dialog against its template, and every dialog command of the view.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

#include "editor/DialogCommands.h"
#include "framework/NumberText.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "tests/support/ViewHarness.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Each attribute dialog's template: number, caption and size. The dialog itself is made as the
// dialog command table makes it, for the first command that opens it.
struct DialogRow {
    int templateId;
    const char* caption;
    short cx, cy;

    std::unique_ptr<CAttributeDlg> make() const {
        const DialogCommand* command = FindDialogByTemplate(templateId);
        if (!command) throw std::logic_error("no command opens template " + std::to_string(templateId));
        return command->make();
    }
};

const DialogRow kDialogs[] = {
    {106, "Font Size", 138, 76},
    {107, "Base Font Size", 138, 44},
    {109, "Base URL", 186, 63},
    {110, "Meta", 246, 60},
    {111, "Body", 246, 175},
    {112, "URL Link", 170, 63},
    {113, "Name", 166, 60},
    {114, "Image", 267, 196},
    {118, "Marquee", 194, 196},
    {119, "Document Type", 114, 87},
    {120, "Area", 230, 87},
    {121, "Paragraph", 186, 55},
    {122, "Horizontal Rule", 258, 87},
    {123, "Background Sound", 254, 52},
    {124, "Form", 298, 71},
    {125, "Input", 386, 207},
    {127, "Select", 322, 151},
    {128, "Option", 262, 71},
    {129, "Tab", 262, 60},
    {130, "Align", 114, 124},
    {131, "Clear", 154, 76},
    {132, "ID/Language/Class", 187, 63},
    {133, "Ordered List", 262, 55},
    {134, "Unordered List", 358, 60},
    {135, "Dingbat", 294, 223},
    {137, "Table", 230, 164},
    {138, "Table Element", 339, 124},
    {139, "Figure", 298, 143},
    {140, "Message Digest", 318, 63},
};

}  // namespace

TEST(AllDialogs, TemplatesHaveTheirCaptionSizeAndButtons) {
    // Every template of the program is an attribute dialog's, but for the two information boxes; and
    // every attribute dialog is opened by a command of the dialog command table.
    EXPECT_EQ(AllDialogTemplates().size(), std::size(kDialogs) + InfoDialogTemplates().size());
    std::set<int> opened;
    for (const DialogCommand& command : DialogCommandTable()) opened.insert(command.templateId);
    std::set<int> expected;
    for (const DialogRow& row : kDialogs) expected.insert(row.templateId);
    EXPECT_EQ(opened, expected);
    for (const DialogRow& row : kDialogs) {
        SCOPED_TRACE(row.caption);
        const auto dlg = row.make();
        EXPECT_EQ(dlg->TemplateId(), row.templateId);
        const DialogTemplate* tmpl = FindDialogTemplate(row.templateId);
        ASSERT_NE(tmpl, nullptr);
        EXPECT_STREQ(tmpl->caption, row.caption);
        EXPECT_EQ(tmpl->cx, row.cx);
        EXPECT_EQ(tmpl->cy, row.cy);
        const DialogItem* ok = FindItem(*tmpl, kIdOk);
        const DialogItem* cancel = FindItem(*tmpl, kIdCancel);
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(ok->kind, ControlKind::DefPushButton);
        EXPECT_STREQ(ok->text, "OK");
        EXPECT_EQ(cancel->kind, ControlKind::PushButton);
        EXPECT_STREQ(cancel->text, "Cancel");
        std::set<int> ids;
        bool tabStop = false;
        for (const DialogItem& item : tmpl->items) {
            SCOPED_TRACE(item.text);
            if (item.id != kStatic) {
                EXPECT_TRUE(ids.insert(item.id).second) << "control " << item.id << " twice";
            }
            tabStop = tabStop || (item.flags & kTabStop);
            EXPECT_GE(item.x, 0);
            EXPECT_GE(item.y, 0);
            EXPECT_LE(item.x + item.cx, tmpl->cx);
            EXPECT_LE(item.y + item.cy, tmpl->cy);
        }
        EXPECT_TRUE(tabStop);
    }
}

TEST(AllDialogs, EveryFieldIsBoundToAControlOfItsKind) {
    // Every field is bound to a control of the right kind: memory controls throw otherwise. (A
    // constructor default may lie outside its range where the command pre-sets the field.)
    for (const DialogRow& row : kDialogs) {
        SCOPED_TRACE(row.caption);
        const auto dlg = row.make();
        EXPECT_NO_THROW(PressOk(*dlg));
    }
}

TEST(AllDialogs, AnyInputIsBuiltOrRefusedWithAClearMessage) {
    // Texts users type, and texts nobody should: bounds of the ranges the dialogs use, signs, blanks,
    // quotes, markup, a NUL, bytes that are not UTF-8, a very long text.
    const std::string texts[] = {"",
                                 " ",
                                 "0",
                                 "1",
                                 "7",
                                 "8",
                                 "100",
                                 "101",
                                 "500",
                                 "501",
                                 "1024",
                                 "1025",
                                 "4096",
                                 "4097",
                                 "32768",
                                 "65535",
                                 "65536",
                                 "-1",
                                 "+3",
                                 " 12 ",
                                 "0010",
                                 "abc",
                                 "\"q\"",
                                 "a>b",
                                 std::string("\xff\0z", 3),
                                 "\xc3\xa9",
                                 std::string(5000, 'x')};
    std::mt19937 random(20261222);
    for (const DialogRow& row : kDialogs) {
        SCOPED_TRACE(row.caption);
        const DialogTemplate& tmpl = *FindDialogTemplate(row.templateId);
        int closed = 0;
        for (int round = 0; round < 300; ++round) {
            const auto dlg = row.make();
            MemoryDialogControls controls(tmpl);
            dlg->ShowFields(controls);
            // Half the rounds start from "1" everywhere, which every field takes, and spoil one edit
            // in three, so that OK succeeds often enough to be tested too.
            const bool mostlyGood = round % 2 == 0;
            for (const DialogItem& item : tmpl.items) {
                if (item.kind == ControlKind::Edit || item.kind == ControlKind::MultiLineEdit)
                    controls.SetText(item.id, mostlyGood && random() % 3 != 0
                                                  ? std::string("1")
                                                  : texts[random() % std::size(texts)]);
                else if ((item.kind == ControlKind::CheckBox || item.kind == ControlKind::RadioButton) &&
                         random() % 3 == 0)
                    controls.Click(item.id);
            }
            OkResult result{};
            ASSERT_NO_THROW(result = dlg->OnOK(controls));
            if (result.outcome == OkOutcome::Closed) ++closed;
            switch (result.outcome) {
                case OkOutcome::Closed: {
                    // Pressing OK again over the same controls builds the same text from scratch.
                    const std::string first = dlg->m_strTag;
                    EXPECT_EQ(dlg->OnOK(controls).outcome, OkOutcome::Closed);
                    EXPECT_EQ(dlg->m_strTag, first);
                    break;
                }
                case OkOutcome::Refused: {
                    // The refused control is an edit, and its text is what the message says it is.
                    const std::string text = controls.GetText(result.control);
                    const NumberTextResult number = ReadNumberText(text, -100000, 100000);
                    if (result.message.rfind("This is not a whole number.", 0) == 0)
                        EXPECT_EQ(number.error, NumberTextError::NotANumber) << text;
                    else if (result.message.rfind("This number is out of range.", 0) == 0)
                        EXPECT_EQ(number.error, NumberTextError::None) << text;
                    else
                        EXPECT_EQ(result.message.rfind("This text is too long.", 0), 0u) << result.message;
                    EXPECT_EQ(dlg->m_strTag, "");
                    break;
                }
                case OkOutcome::Failed:
                    EXPECT_FALSE(result.message.empty());
                    EXPECT_EQ(dlg->m_strTag, "");
                    break;
            }
        }
        EXPECT_GT(closed, 0);
    }
}

namespace {

struct CommandRow {
    std::uint16_t command;
    int templateId;
};

const CommandRow kCommands[] = {
    {ID_DOC_TYPE, 119},      {ID_BASE_URL, 109},       {ID_META, 110},
    {ID_BODY, 111},          {ID_FONT_SIZE, 106},      {ID_BASE_FONT, 107},
    {ID_PARAGRAPH, 121},     {ID_RULE, 122},           {ID_TAB, 129},
    {ID_LINK, 112},          {ID_ANCHOR, 113},         {ID_MAP, 113},
    {ID_IMAGE, 114},         {ID_AREA, 120},           {ID_FIGURE, 139},
    {ID_ORDERED_LIST, 133},  {ID_UNORDERED_LIST, 134}, {ID_DINGBAT, 135},
    {ID_MARQUEE, 118},       {ID_SOUND, 123},          {ID_TABLE, 137},
    {ID_TABLE_ELEMENT, 138}, {ID_FORM, 124},           {ID_INPUT, 125},
    {ID_SELECT, 127},        {ID_OPTION, 128},         {ID_ALIGN, 130},
    {ID_CLEAR, 131},         {ID_IDENT, 132},          {ID_DIGEST, 140},
};

}  // namespace

TEST(AllDialogCommands, OpenTheirDialogAndCancelChangesNothing) {
    // The dialog command table holds these commands and no others.
    std::set<std::uint16_t> inTable, expected;
    for (const DialogCommand& command : DialogCommandTable())
        EXPECT_TRUE(inTable.insert(command.command).second);
    for (const CommandRow& row : kCommands) expected.insert(row.command);
    EXPECT_EQ(inTable, expected);
    for (const CommandRow& row : kCommands) {
        SCOPED_TRACE(row.command);
        ViewHarness h("before [sel] after", {7, 12});
        h.view.m_strLastUrl = "url";
        h.view.m_strLastImage = "image";
        h.view.m_strLastTabId = "tab";
        CommandState state;
        EXPECT_TRUE(h.view.QueryCommand(row.command, state));
        EXPECT_TRUE(state.enabled);
        h.dialogs.Push([](ScriptedDialog& dialog) {
            // Whatever the user typed, Cancel throws it away.
            for (const DialogItem& item : dialog.controls.Template().items)
                if (item.kind == ControlKind::Edit || item.kind == ControlKind::MultiLineEdit)
                    dialog.controls.SetText(item.id, "typed");
        });
        EXPECT_TRUE(h.view.ExecuteCommand(row.command));
        ASSERT_EQ(h.dialogs.runs.size(), 1u);
        EXPECT_EQ(h.dialogs.runs[0].templateId, row.templateId);
        EXPECT_EQ(h.text.GetText(), "before [sel] after");
        EXPECT_FALSE(h.text.IsModified());
        EXPECT_EQ(h.text.GetSelection().start, 7u);
        EXPECT_EQ(h.text.GetSelection().end, 12u);
        EXPECT_EQ(h.view.m_strLastUrl, "url");
        EXPECT_EQ(h.view.m_strLastImage, "image");
        EXPECT_EQ(h.view.m_strLastTabId, "tab");
    }
}
