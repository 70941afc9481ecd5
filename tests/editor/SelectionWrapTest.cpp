// Tests of wrapping the selection: the start-and-end-tag rule, and the tag commands over a memory
// text model with the setting on and off.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "dialogs/FontSizeDlg.h"
#include "dialogs/ImageDlg.h"
#include "dialogs/LinkDlg.h"
#include "dialogs/NameDlg.h"
#include "dialogs/OrderedListDlg.h"
#include "editor/SelectionWrap.h"
#include "framework/MemoryProfile.h"
#include "framework/Settings.h"
#include "resources/CommandIds.h"
#include "resources/SettingsTable.h"
#include "tests/support/ViewHarness.h"

namespace orvane {
namespace {

using test::ViewHarness;

TEST(SelectionWrap, APairIsAStartTagAndItsEndTagWithNothingOrAnEmptyLineBetween) {
    const struct {
        std::string text;
        std::optional<std::size_t> point;
    } cases[] = {
        {"<B></B>", 3},
        {"<h2></H2>", 4},
        {"<A HREF=\"x\"></A>", 12},
        {"<A HREF=\"a>b\"></A>", 14},  // a ">" inside a quoted value does not end the tag
        {"<A HREF='a>b'></A>", 14},
        {"<FONT SIZE=+1></FONT>", 14},
        {"<time datetime=\"\"></time>", 18},
        {"<my-element></my-element>", 12},
        {"<B></B >", 3},
        {"<CENTER>\r\n\r\n</CENTER>", 10},
        {"<MAP NAME=\"m\">\r\n\r\n</MAP>", 16},
        {"<article>\n\n</article>", 10},
        // Not a pair: the selection is replaced.
        {"<BR>\r\n", std::nullopt},
        {"<LI>", std::nullopt},
        {"<!-   ->", std::nullopt},
        {"<B></I>", std::nullopt},
        {"<B></BIG>", std::nullopt},
        {"<BIG></B>", std::nullopt},
        {"<B>x</B>", std::nullopt},
        {"<B></B>\r\n", std::nullopt},
        {"<script src=\"\"></script>\r\n", std::nullopt},
        {"<CENTER>\r\n</CENTER>", std::nullopt},
        {"<CENTER>\r\n\n</CENTER>", std::nullopt},
        {"<CENTER>\r\n\r\n\r\n</CENTER>", std::nullopt},
        {"<figure>\r\n\r\n<figcaption></figcaption>\r\n</figure>", std::nullopt},
        {"<details><summary></summary>\r\n\r\n</details>", std::nullopt},
        {"<br/></br>", std::nullopt},
        {"<A HREF=\"x></A>", std::nullopt},
        {"<Bx></B>", std::nullopt},
        {"<1></1>", std::nullopt},
        {"< B></B>", std::nullopt},
        {"x<B></B>", std::nullopt},
        {"</B></B>", std::nullopt},
        {"<B></B", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WrapPoint(c.text), c.point);
    }
}

// The program's settings without a profile, with the wrap setting as asked.
struct WrapSettings {
    explicit WrapSettings(bool on) { settings.SetValue(settings::kWrapSelection, on ? 1 : 0); }
    MemoryProfile profile;
    Settings settings{&profile, settings::All()};
};

using Fill = test::Fill;

// What a command leaves in the second line of the document, "hello now": the line, and the
// selection in it.
struct Outcome {
    const char* text;
    Selection after;
};

struct WrapCase {
    const char* name;
    CommandId command;
    Selection sel;  // in the second line
    Outcome on;
    std::optional<Outcome> off = {};  // none: as with the setting on
    Fill fill = {};                   // the dialog's answer for a dialog command, pressed with OK
    bool lf = false;                  // a document of bare line feeds
};

void RunWrapCase(const WrapCase& c, bool on) {
    SCOPED_TRACE(on ? "setting on" : "setting off");
    const Outcome& expected = on || !c.off ? c.on : *c.off;
    ViewHarness h;
    WrapSettings wrap(on);
    h.view.SetSettings(&wrap.settings);
    const std::string before = c.lf ? "say\n" : "say\r\n";
    h.text.LoadText(before + "hello now");
    h.text.SetSelection(before.size() + c.sel.start, before.size() + c.sel.end, false);
    if (c.fill) h.dialogs.PushOk(c.fill);
    ASSERT_TRUE(h.view.ExecuteCommand(c.command));
    EXPECT_EQ(h.text.GetText(), before + expected.text);
    EXPECT_EQ(h.text.GetSelection().start, before.size() + expected.after.start);
    EXPECT_EQ(h.text.GetSelection().end, before.size() + expected.after.end);
}

// "hello" selected, or the caret before it.
constexpr Selection kHello{0, 5}, kCaret{0, 0};

void FillUrl(MemoryDialogControls& c) {
    c.SetText(CLinkDlg::kUrl, "x.htm");
}
void FillSize(MemoryDialogControls& c) {
    c.SetText(CFontSizeDlg::kSize, "1");
}
void FillName(MemoryDialogControls& c) {
    c.SetText(CNameDlg::kName, "top");
}
void FillHeading(MemoryDialogControls& c) {
    c.SetText(COrderedListDlg::kHeading, "Steps");
}
void FillImage(MemoryDialogControls& c) {
    c.SetText(CImageDlg::kSrc, "a.gif");
}

// With the setting on and a text selected, a pair goes around the selected text, which stays
// selected inside it. Anything else, the setting off, or nothing selected: the command does what it
// always did, byte for byte.
TEST(SelectionWrap, WithTheSettingOnAPairGoesAroundTheSelectedText) {
    // clang-format off
    const WrapCase cases[] = {
        {"bold", ID_BOLD, kHello, {"<B>hello</B> now", {3, 8}}, Outcome{"<B></B> now", {3, 3}}},
        {"heading", ID_HEADING2, kHello, {"<H2>hello</H2> now", {4, 9}}, Outcome{"<H2></H2> now", {4, 4}}},
        {"block", ID_CENTER, kHello, {"<CENTER>\r\nhello\r\n</CENTER> now", {10, 15}},
            Outcome{"<CENTER>\r\n\r\n</CENTER> now", {10, 10}}},
        {"block, line feeds", ID_CENTER, kHello, {"<CENTER>\nhello\n</CENTER> now", {9, 14}},
            Outcome{"<CENTER>\n\n</CENTER> now", {9, 9}}, {}, true},
        {"html5 block", ID_HTML5_SECTION, kHello, {"<section>\r\nhello\r\n</section> now", {11, 16}},
            Outcome{"<section>\r\n\r\n</section> now", {11, 11}}},
        {"html5 phrase", ID_HTML5_MARK, kHello, {"<mark>hello</mark> now", {6, 11}},
            Outcome{"<mark></mark> now", {6, 6}}},
        {"link", ID_LINK, kHello, {"<A HREF=\"x.htm\">hello</A> now", {16, 21}},
            Outcome{"<A HREF=\"x.htm\"></A> now", {16, 16}}, &FillUrl},
        {"font size", ID_FONT_SIZE, kHello, {"<FONT SIZE=+1>hello</FONT> now", {14, 19}},
            Outcome{"<FONT SIZE=+1></FONT> now", {14, 14}}, &FillSize},
        {"anchor", ID_ANCHOR, kHello, {"<A NAME=\"top\">hello</A> now", {14, 19}},
            Outcome{"<A NAME=\"top\"></A> now", {14, 14}}, &FillName},
        {"list with heading", ID_ORDERED_LIST, kHello, {"<OL>\r\n<LH>Steps</LH>\r\nhello\r\n</OL> now", {22, 27}},
            Outcome{"<OL>\r\n<LH>Steps</LH>\r\n\r\n</OL> now", {22, 22}}, &FillHeading},
        // Not pairs.
        {"line break", ID_LINE_BREAK, kHello, {"<BR>\r\n now", {6, 6}}},
        {"list item", ID_LIST_ITEM, kHello, {"<LI> now", {4, 4}}},
        {"comment", ID_COMMENT, kHello, {"<!-   -> now", {4, 4}}},
        {"figure", ID_HTML5_FIGURE, kHello, {"<figure>\r\n\r\n<figcaption></figcaption>\r\n</figure> now", {10, 10}}},
        {"image", ID_IMAGE, kHello, {"<IMG SRC=\"a.gif\">\r\n now", {19, 19}}, {}, &FillImage},
        // Nothing selected.
        {"bold at the caret", ID_BOLD, kCaret, {"<B></B>hello now", {3, 3}}},
        {"block at the caret", ID_CENTER, kCaret, {"<CENTER>\r\n\r\n</CENTER>hello now", {10, 10}}},
        {"link at the caret", ID_LINK, kCaret, {"<A HREF=\"x.htm\"></A>hello now", {16, 16}}, {}, &FillUrl},
        {"list at the caret", ID_ORDERED_LIST, kCaret, {"<OL>\r\n<LH>Steps</LH>\r\n\r\n</OL>hello now", {22, 22}},
            {}, &FillHeading},
    };
    // clang-format on
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunWrapCase(c, true);
        RunWrapCase(c, false);
    }
}

// The selected bytes go in untouched: line breaks of another kind than the document's, a NUL byte,
// bytes that are not UTF-8.
TEST(SelectionWrap, TheSelectedBytesGoInAsTheyWere) {
    const std::string selected("one\ntwo\r\n\0\xff", 12);
    ViewHarness h("<P>" + selected + "</P>", {3, 3 + selected.size()});
    WrapSettings wrap(true);
    h.view.SetSettings(&wrap.settings);
    ASSERT_TRUE(h.view.ExecuteCommand(ID_CENTER));
    EXPECT_EQ(h.text.GetText(), "<P><CENTER>\r\n" + selected + "\r\n</CENTER></P>");
    EXPECT_EQ(h.text.GetSelection().start, 13u);
    EXPECT_EQ(h.text.GetSelection().end, 13u + selected.size());
}

// One undo takes a wrap back: the text and the selection as they were.
TEST(SelectionWrap, OneUndoTakesTheWrapBack) {
    for (CommandId command : {ID_BOLD, ID_CENTER, ID_HTML5_ARTICLE}) {
        SCOPED_TRACE(command);
        ViewHarness h("say hello now", {4, 9});
        WrapSettings wrap(true);
        h.view.SetSettings(&wrap.settings);
        ASSERT_TRUE(h.view.ExecuteCommand(command));
        ASSERT_NE(h.text.GetText(), "say hello now");
        h.text.Undo();
        EXPECT_EQ(h.text.GetText(), "say hello now");
        EXPECT_FALSE(h.text.CanUndo());
    }
}

// A view made without the program's settings (a dialog test's, a tool's) never wraps.
TEST(SelectionWrap, AViewWithoutSettingsReplacesTheSelection) {
    ViewHarness h("say hello now", {4, 9});
    ASSERT_TRUE(h.view.ExecuteCommand(ID_BOLD));
    EXPECT_EQ(h.text.GetText(), "say <B></B> now");
}

}  // namespace
}  // namespace orvane
