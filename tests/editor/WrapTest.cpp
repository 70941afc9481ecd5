// Word wrap of loaded text, against the line layout the control paints with: every line keeps as
// many display lines as its layout has sublines, for lines of every kind around the window's edge
// and at several widths, once the background wrap is done and, for the lines shown, before that.
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QFontInfo>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "editor/qt/EditControl.h"
#include "editor/qt/ScintillaTextModel.h"

using namespace orvane;

namespace {

using SB = QsciScintillaBase;

// The lines of one document, written for a window `columns` cells wide: each kind a few cells
// short of the edge, at it and past it, so that both the lines that fit and those that do not
// are there.
std::string LinesAroundTheEdge(int columns) {
    const auto repeat = [](const std::string& piece, int cells) {
        std::string text;
        while (static_cast<int>(text.size()) < cells) text += piece;
        return text.substr(0, static_cast<std::size_t>(std::max(cells, 0)));
    };
    std::string text;
    for (int cells = columns - 4; cells <= columns + 3; ++cells) {
        const std::vector<std::string> lines = {
            repeat("x", cells),                                              // one long word
            repeat("word ", cells),                                          // blanks between words
            repeat("x", cells - 3) + "   ",                                  // blanks at the edge
            "<!-- " + repeat("comment ", cells - 9) + " -->",                // italic to its end
            repeat("<B>bold</B>", cells),                                    // styles change, no blanks
            repeat("<A HREF=\"page.htm\">link</A> ", cells),                 // tags and attributes
            "\t" + repeat("a\tbc\t", cells - 8),                             // tabs to their stops
            repeat("caf\xc3\xa9 ", cells),                                   // two-byte characters
            repeat("\xe4\xb8\xad", cells * 3 / 2),                           // wide characters
            repeat("ab\x01", cells),                                         // a control character
            std::string(static_cast<std::size_t>(std::max(cells, 0)), ' '),  // blanks only
            "",
        };
        for (const std::string& line : lines) text += line + "\r\n";
    }
    text += repeat("and the lazy dog ", columns * 3) + "\r\n";  // a line of several sublines
    return text;
}

class WrapTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QsciScintilla> m_edit;

    long Send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const {
        return m_edit->SendScintilla(message, wParam, lParam);
    }

    // The sublines the line's layout has (as SCI_WRAPCOUNT lays it out): its last character is on
    // the last of them.
    int LaidOutSublines(int line) const {
        const long start = Send(SB::SCI_POSITIONFROMLINE, line);
        const long end = Send(SB::SCI_GETLINEENDPOSITION, line);
        if (end == start) return 1;
        const long top = Send(SB::SCI_POINTYFROMPOSITION, 0, start);
        const long last = Send(SB::SCI_POINTYFROMPOSITION, 0, Send(SB::SCI_POSITIONBEFORE, end));
        return static_cast<int>((last - top) / Send(SB::SCI_TEXTHEIGHT, line)) + 1;
    }

    // The display lines the line was given: where the next one starts on the screen.
    int DisplayLines(int line) const {
        return static_cast<int>(Send(SB::SCI_VISIBLEFROMDOCLINE, line + 1) -
                                Send(SB::SCI_VISIBLEFROMDOCLINE, line));
    }

    // The lines in [from, to) whose display lines differ from their layout, as "line: had/laid out".
    QStringList Mismatches(int from, int to) const {
        QStringList wrong;
        for (int line = from; line < to; ++line) {
            const int had = DisplayLines(line);
            const int laidOut = LaidOutSublines(line);
            if (had != laidOut) wrong << QStringLiteral("%1: %2/%3").arg(line).arg(had).arg(laidOut);
        }
        return wrong;
    }

    QStringList AllMismatches() const { return Mismatches(0, static_cast<int>(Send(SB::SCI_GETLINECOUNT))); }

    void Load(const std::string& text) const {
        ScintillaTextModel model(*m_edit);
        model.LoadText(text);
    }

    int Columns() const {
        return m_edit->viewport()->width() /
               static_cast<int>(Send(SB::SCI_TEXTWIDTH, SB::STYLE_DEFAULT, reinterpret_cast<long>("x")));
    }

private slots:
    void init() {
        m_edit.reset(CreateEditControl(nullptr));
        m_edit->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_edit.get()));
    }

    void cleanup() { m_edit.reset(); }

    void theFontIsOfFixedPitch() {
        // The quick wrap of plain lines counts cells; the font the control shows is what it counts in.
        QVERIFY(m_edit->lexer());
        QVERIFY(QFontInfo(m_edit->lexer()->font(QsciLexerHTML::Default)).fixedPitch());
        QCOMPARE(Send(SB::SCI_GETWRAPMODE), long{SB::SC_WRAP_WORD});
    }

    void everyLineHasTheSublinesOfItsLayout_data() {
        QTest::addColumn<int>("width");
        for (int width : {230, 487, 611, 800}) QTest::addRow("%d pixels", width) << width;
    }

    void everyLineHasTheSublinesOfItsLayout() {
        QFETCH(int, width);
        m_edit->resize(width, 400);
        QTest::qWait(0);
        Load(LinesAroundTheEdge(Columns()));
        QTRY_COMPARE_WITH_TIMEOUT(AllMismatches(), QStringList{}, 20000);
        // and at another width, the same text wrapped again
        m_edit->resize(width * 2 / 3, 400);
        QTRY_COMPARE_WITH_TIMEOUT(AllMismatches(), QStringList{}, 20000);
    }

    // Many lines of several sublines each, without blanks: they break at changes of style.
    static std::string LinesBrokenByStyles() {
        std::string text;
        for (int i = 0; i < 6000; ++i) {
            for (int token = 0; token < 20 + i % 23; ++token)
                text += token % 3 ? "<B>bold</B>" : "<I>text</I>";
            text += "\r\n";
        }
        return text;
    }

    void theEndOfTheTextIsShownWhileTheRestIsStillWrapping() {
        m_edit->resize(420, 300);
        QTest::qWait(0);
        Load(LinesBrokenByStyles());
        Send(SB::SCI_DOCUMENTEND);
        m_edit->viewport()->grab();
        const long caretLine = Send(SB::SCI_LINEFROMPOSITION, Send(SB::SCI_GETCURRENTPOS));
        const long first = Send(SB::SCI_GETFIRSTVISIBLELINE);
        QCOMPARE(caretLine, 6000L);
        QVERIFY(Send(SB::SCI_VISIBLEFROMDOCLINE, caretLine) >= first);
        QVERIFY(Send(SB::SCI_VISIBLEFROMDOCLINE, caretLine) < first + Send(SB::SCI_LINESONSCREEN));
        const int top = static_cast<int>(Send(SB::SCI_DOCLINEFROMVISIBLE, first));
        Send(SB::SCI_COLOURISE, 0, -1);
        QCOMPARE(Mismatches(top, 6001), QStringList{});
    }

    void theLinesShownAreExactWhileTheRestIsStillWrapping() {
        m_edit->resize(420, 300);
        QTest::qWait(0);
        Load(LinesBrokenByStyles());
        // Making the last line visible gives every line a height at once, some of them estimated;
        // the lines then scrolled to are painted with their exact wrap.
        Send(SB::SCI_ENSUREVISIBLE, 5999);
        Send(SB::SCI_SETFIRSTVISIBLELINE, Send(SB::SCI_VISIBLEFROMDOCLINE, 4010));
        m_edit->viewport()->grab();
        const int top = static_cast<int>(Send(SB::SCI_DOCLINEFROMVISIBLE, Send(SB::SCI_GETFIRSTVISIBLELINE)));
        const int shown = static_cast<int>(Send(SB::SCI_LINESONSCREEN));
        QVERIFY(top > 3000);
        // The text shown is styled now or a moment later; its layout with those styles is what counts.
        Send(SB::SCI_COLOURISE, 0, Send(SB::SCI_POSITIONFROMLINE, top + shown + 1));
        QCOMPARE(Mismatches(top, top + shown), QStringList{});

        // Lines added above move the rest down; all of it is wrapped exactly in the end.
        Send(SB::SCI_INSERTTEXT, 0, reinterpret_cast<long>("<P>\r\n<P>\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(AllMismatches(), QStringList{}, 60000);
    }
};

}  // namespace

QTEST_MAIN(WrapTest)
#include "WrapTest.moc"
