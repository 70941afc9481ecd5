// The dialog framework: number texts, exchange with its checks, radio groups, the OK sequence.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "dialogs/AttributeDlg.h"
#include "framework/DataExchange.h"
#include "framework/DialogControls.h"
#include "framework/NumberText.h"

using namespace orvane;

// Two checks are pinned here: first whether the text is a number at all, then whether it lies
// within the bounds 0 to 1024, both ends included. A sign must be followed directly by a digit,
// which is why "+" and "- 5" are refused while "+7" passes.
TEST(NumberText, WhatANumberTextMayBe) {
    struct Case {
        const char* text;
        NumberTextError error;
        // The value column counts only in rows whose error is None. In the other rows it is a
        // filler that no check reads, so 1025 beside OutOfRange promises nothing about the value
        // handed back.
        long value;
    };
    const Case cases[] = {
        {"0", NumberTextError::None, 0},
        {"0010", NumberTextError::None, 10},    // decimal, not octal
        {"  42\t", NumberTextError::None, 42},  // blanks around are skipped
        {"+7", NumberTextError::None, 7},
        {"-0", NumberTextError::None, 0},
        {"1024", NumberTextError::None, 1024},  // the upper bound is allowed
        {"1025", NumberTextError::OutOfRange, 1025},
        {"-1", NumberTextError::OutOfRange, -1},
        {"99999999999999999999999", NumberTextError::OutOfRange, 0},
        {"", NumberTextError::NotANumber, 0},
        {"   ", NumberTextError::NotANumber, 0},
        {"+", NumberTextError::NotANumber, 0},
        {"- 5", NumberTextError::NotANumber, 0},
        {"4 2", NumberTextError::NotANumber, 0},
        {"0x10", NumberTextError::NotANumber, 0},
        {"1e3", NumberTextError::NotANumber, 0},
        {"12a", NumberTextError::NotANumber, 0},
        {"\xd9\xa3", NumberTextError::NotANumber, 0},  // an Arabic-Indic digit is not a decimal digit
    };
    for (const Case& c : cases) {
        // The checks in the loop do not abort, so one bad row leaves the rest running; the trace
        // names the text that failed.
        SCOPED_TRACE(c.text);
        const NumberTextResult result = ReadNumberText(c.text, 0, 1024);
        EXPECT_EQ(result.error, c.error);
        if (c.error == NumberTextError::None) {
            EXPECT_EQ(result.value, c.value);
        }
    }
}

// With the bounds at the limits of long, OutOfRange can only mean that the number does not fit in
// a long. LONG_MIN is the delicate row: its magnitude is one more than LONG_MAX, so a reader that
// gathers positive digits and negates at the end would overflow. The literals need a 64-bit long.
TEST(NumberText, WideBoundsReadEveryNumberALongHoldsExactly) {
    // Digits were once only taken up to 2^40, so 20000000000000 read as 2000000000000 and was taken.
    struct Case {
        // Two long texts show what must not cut the scan short. Leading zeros add length but no
        // size, so 28 digits ending in 12 read as 12. An overflow must not stop the reading
        // either: the trailing "x" still turns the answer into NotANumber.
        const char* text;
        NumberTextError error;
        long value;
    };
    const Case cases[] = {
        {"20000000000000", NumberTextError::None, 20000000000000L},
        {"-1234567890123456789", NumberTextError::None, -1234567890123456789L},
        {"9223372036854775807", NumberTextError::None, LONG_MAX},
        {"-9223372036854775808", NumberTextError::None, LONG_MIN},
        {"0000000000000000000000000012", NumberTextError::None, 12},
        {"9223372036854775808", NumberTextError::OutOfRange, 0},
        {"-9223372036854775809", NumberTextError::OutOfRange, 0},
        {"99999999999999999999999", NumberTextError::OutOfRange, 0},
        {"99999999999999999999999x", NumberTextError::NotANumber, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const NumberTextResult result = ReadNumberText(c.text, LONG_MIN, LONG_MAX);
        EXPECT_EQ(result.error, c.error);
        if (c.error == NumberTextError::None) {
            EXPECT_EQ(result.value, c.value);
        }
    }
}

namespace {

using K = ControlKind;

// A made-up dialog: an edit, a radio group broken by a label and a check box, a second group, a number.
constexpr DialogItem kItems[] = {
    {K::Edit, 10, "", 0, 0, 10, 10, kGroup | kTabStop},
    {K::RadioButton, 20, "a", 0, 0, 10, 10, kGroup | kTabStop},
    {K::Label, kStatic, "label", 0, 0, 10, 10, 0},
    {K::RadioButton, 21, "b", 0, 0, 10, 10, 0},
    {K::CheckBox, 30, "c", 0, 0, 10, 10, kTabStop},
    {K::RadioButton, 22, "d", 0, 0, 10, 10, 0},
    {K::RadioButton, 40, "e", 0, 0, 10, 10, kGroup | kTabStop},
    {K::RadioButton, 41, "f", 0, 0, 10, 10, 0},
    {K::Edit, 50, "", 0, 0, 10, 10, kGroup | kTabStop},
    {K::Edit, 60, "", 0, 0, 10, 10, kTabStop},
    {K::DefPushButton, kIdOk, "OK", 0, 0, 10, 10, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 0, 0, 10, 10, kTabStop},
};
// The order of the items carries meaning, since a radio group is found by walking forward from its
// first button. Moving an item, or adding or dropping a kGroup flag, changes the groups that the
// tests below count on. The id is the one TestDlg returns.
constexpr DialogTemplate kTemplate{999, "Test", 100, 100, kItems};

// A dialog with one field for each kind of exchange. DoDataExchange ties members to controls in
// both directions: ShowFields uses it to fill the controls, and OnOK uses it to read them back
// before CheckAndBuild turns the members into the text kept in m_strTag.
class TestDlg : public CAttributeDlg {
public:
    std::string m_strName;
    // A radio member holds the index within its group, not a control id, and -1 stands for no
    // button chosen. The flag holds 0 or 1.
    int m_nFirst = -1, m_nSecond = -1, m_bFlag = 0;
    std::uint16_t m_nWidth = 0;
    std::int16_t m_nSize = 0;
    std::string failWith;  // when set, the check-and-build step fails with it

    int TemplateId() const override { return 999; }
    // The order of these calls is the order in which OnOK checks the fields, and the first refusal
    // ends it. Swapping two lines would change which control is reported when several are wrong.
    void DoDataExchange(DataExchange& dx) override {
        dx.Text(10, m_strName, 3);
        dx.Radio(20, m_nFirst);
        dx.Flag(30, m_bFlag);
        dx.Radio(40, m_nSecond);
        dx.Number(50, m_nWidth, 0, 1024);
        dx.SignedNumber(60, m_nSize, -7, 7);
    }
    // An empty failWith means success, so a test can switch failure on and off for the same
    // dialog. The joined text exposes each member after the read, for example
    // "abc/1/0/-1/1024/-7".
    BuildResult CheckAndBuild() const override {
        if (!failWith.empty()) return BuildFailure{failWith};
        return m_strName + "/" + std::to_string(m_nFirst) + "/" + std::to_string(m_bFlag) + "/" +
               std::to_string(m_nSecond) + "/" + std::to_string(m_nWidth) + "/" + std::to_string(m_nSize);
    }
};

}  // namespace

// From button 20 the run passes over the label and the check box, takes 21 and 22, and ends at 40,
// the next item that carries kGroup. An item of another kind inside the run does not end it.
TEST(RadioGroup, RunsToTheNextGroupStartSkippingOtherControls) {
    const auto group = RadioGroup(kTemplate, 20);
    // A fatal check, because the lines below index the group up to 2.
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[0]->id, 20);
    EXPECT_EQ(group[1]->id, 21);
    EXPECT_EQ(group[2]->id, 22);
    EXPECT_EQ(RadioGroup(kTemplate, 21).size(), 2u);  // named from a later button: the run from there
    // Id 10 starts a group but is an edit, and id 77 is not in the template. Both give an empty
    // result, not an error.
    EXPECT_TRUE(RadioGroup(kTemplate, 10).empty());
    EXPECT_TRUE(RadioGroup(kTemplate, 77).empty());
}

TEST(MemoryDialogControls, RadioIndexShowReadAndClick) {
    MemoryDialogControls controls(kTemplate);
    EXPECT_EQ(controls.GetRadio(20), -1);
    // Index 2 counts buttons only, so it reaches id 22 although a label and a check box stand in
    // between.
    controls.SetRadio(20, 2);
    EXPECT_EQ(controls.GetCheck(22), 1);
    EXPECT_EQ(controls.GetRadio(20), 2);
    // Setting -1 clears the whole group, back to the state it started in.
    controls.SetRadio(20, -1);
    EXPECT_EQ(controls.GetRadio(20), -1);
    controls.Click(21);
    controls.Click(41);  // the second group is independent
    EXPECT_EQ(controls.GetRadio(20), 1);
    EXPECT_EQ(controls.GetRadio(40), 1);
    // A click checks the button and clears the one checked before it in the same group: the index
    // goes from 1 to 2 and button 21 reads 0.
    controls.Click(22);
    EXPECT_EQ(controls.GetRadio(20), 2);
    EXPECT_EQ(controls.GetCheck(21), 0);
}

// The cases are an unknown id, a check box asked for its text, an edit asked for its check state,
// and an edit named as the start of a radio group. They throw a logic_error because they are
// mistakes in the calling code, not bad input from the user.
TEST(MemoryDialogControls, MismatchedControlsThrow) {
    MemoryDialogControls controls(kTemplate);
    EXPECT_THROW(controls.GetText(77), std::logic_error);
    EXPECT_THROW(controls.GetText(30), std::logic_error);
    EXPECT_THROW(controls.GetCheck(10), std::logic_error);
    EXPECT_THROW(controls.GetRadio(10), std::logic_error);
}

// Showing does not check bounds: the width 40000 lies far above the 1024 allowed on OK and still
// appears. The second group was never set, so its -1 leaves it with no button checked.
TEST(AttributeDlg, ShowsEveryFieldByKind) {
    TestDlg dlg;
    dlg.m_strName = "ab";
    dlg.m_nFirst = 1;
    dlg.m_bFlag = 1;
    dlg.m_nWidth = 40000;  // unsigned: shown without a sign
    dlg.m_nSize = -3;
    MemoryDialogControls controls(kTemplate);
    dlg.ShowFields(controls);
    EXPECT_EQ(controls.GetText(10), "ab");
    EXPECT_EQ(controls.GetRadio(20), 1);
    EXPECT_EQ(controls.GetCheck(30), 1);
    EXPECT_EQ(controls.GetRadio(40), -1);
    // Were the value passed through a signed 16-bit type, it would show as 40000 - 65536 = -25536.
    EXPECT_EQ(controls.GetText(50), "40000");
    EXPECT_EQ(controls.GetText(60), "-3");
}

TEST(AttributeDlg, OkReadsInOrderAndStopsAtTheFirstRefusal) {
    struct Case {
        const char* name;
        const char* width;
        const char* size;
        OkOutcome outcome;
        // The id of the control that was refused, or 0 when the dialog closed.
        int control;
        std::string message;
    };
    const Case cases[] = {
        {"abc", "1024", "-7", OkOutcome::Closed, 0, ""},
        {"abcd", "x", "99", OkOutcome::Refused, 10, TooLongMessage(3)},  // two faults: the first wins
        {"abc", "x", "99", OkOutcome::Refused, 50, NotANumberMessage(0, 1024)},
        {"abc", "1025", "0", OkOutcome::Refused, 50, OutOfRangeMessage(0, 1024)},
        {"abc", "0", "8", OkOutcome::Refused, 60, OutOfRangeMessage(-7, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.width + " " + c.size);
        TestDlg dlg;
        MemoryDialogControls controls(kTemplate);
        // The fields are shown first, as when a dialog opens, and then overwritten. What a row
        // does not set, here the flag and the second group, keeps its shown state and appears in
        // the tag as 0 and -1.
        dlg.ShowFields(controls);
        controls.SetText(10, c.name);
        controls.Click(21);
        controls.SetText(50, c.width);
        controls.SetText(60, c.size);
        const OkResult result = dlg.OnOK(controls);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.control, c.control);
        EXPECT_EQ(result.message, c.message);
        // The tag is set only when the sequence ends in Closed; after a refusal it still has its
        // initial empty value. The 1 in it comes from the click on button 21, the second of its
        // group.
        EXPECT_EQ(dlg.m_strTag, c.outcome == OkOutcome::Closed ? "abc/1/0/-1/1024/-7" : "");
        EXPECT_EQ(controls.GetText(50), c.width);  // the controls stay as the user left them
    }
}

// Here each field is valid, so the sequence gets as far as the build step and the outcome is
// Failed, not Refused. The message is the one the build supplied.
TEST(AttributeDlg, AFailedBuildKeepsNothingAndTheNextOkStartsAfresh) {
    TestDlg dlg;
    MemoryDialogControls controls(kTemplate);
    dlg.ShowFields(controls);
    dlg.failWith = "Nope!";
    controls.SetText(10, "abc");
    OkResult result = dlg.OnOK(controls);
    EXPECT_EQ(result.outcome, OkOutcome::Failed);
    EXPECT_EQ(result.message, "Nope!");
    EXPECT_EQ(dlg.m_strTag, "");
    dlg.failWith.clear();
    // The same dialog and controls are used again, so this OK must read all the fields anew: "x"
    // and 5 replace the earlier values, while the size keeps the "0" put there by ShowFields.
    controls.SetText(10, "x");
    controls.SetText(50, "5");
    result = dlg.OnOK(controls);
    EXPECT_EQ(result.outcome, OkOutcome::Closed);
    EXPECT_EQ(dlg.m_strTag, "x/-1/0/-1/5/0");
}

// Only the part that carries the limits is searched for, which leaves the rest of the wording free
// to change. The full stop matters in the last two: without it "1 character" would also be found
// in "1 characters".
TEST(ValidationMessages, SayWhatIsAllowed) {
    EXPECT_NE(NotANumberMessage(0, 1024).find("from 0 to 1024"), std::string::npos);
    EXPECT_NE(OutOfRangeMessage(-32768, 32767).find("from -32768 to 32767"), std::string::npos);
    EXPECT_NE(TooLongMessage(1).find("1 character."), std::string::npos);
    EXPECT_NE(TooLongMessage(5).find("5 characters."), std::string::npos);
}
