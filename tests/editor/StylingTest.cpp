// The edit control's HTML styles: once the background work is done they are those of one pass of
// the lexer over the whole text, whatever jumps and edits came before; a jump far beyond the styled
// part is styled at once, and an edit restyles only until its styles agree with the old ones again.
#include <Qsci/qsciscintilla.h>

#include <QtTest>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "editor/qt/EditControl.h"

using namespace orvane;

namespace {

using Sci = QsciScintillaBase;

// Lines that open and close every kind of section the lexer knows, several of them over lines.
constexpr const char* kRichBlock =
    "<P>plain text with <B>bold</B> and &amp; an entity</P>\r\n"
    "<!-- a comment on one line -->\r\n"
    "<!-- a comment\r\n"
    "   over two lines -->\r\n"
    "<A HREF=\"page.htm\"\r\n"
    "   TITLE=\"an attribute over two lines\">link</A>\r\n"
    "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
    "var re = /a+b/g; var s = \"text </P>\";\r\n"
    "// a line comment\r\n"
    "/* a block\r\n"
    "   comment */\r\n"
    "</SCRIPT>\r\n"
    "<STYLE>\r\n"
    "P { color: red; }\r\n"
    "</STYLE>\r\n"
    "<![CDATA[ raw <text> here ]]>\r\n"
    "<?php echo \"x\"; /* php */ ?>\r\n"
    "<TABLE><TR><TD>cell</TD></TR></TABLE>\r\n";
// Lines with nothing that closes a comment or a script: one opened among them lasts to the end.
constexpr const char* kPlainBlock =
    "<P>a paragraph of <I>words</I></P>\r\n"
    "<TABLE><TR><TD>cell</TD></TR></TABLE>\r\n"
    "text on a line of its own\r\n";

// About 60,000 lines: far more than the control styles in one go. The first 70 % are rich, the
// rest plain.
std::string Document() {
    std::string text;
    for (int i = 0; i < 2300; ++i) text += kRichBlock;
    while (text.size() < 2600000) text += kPlainBlock;
    return text;
}

struct Where {
    double fraction;               // of the text's length, moved to its line's start
    const char* marker = nullptr;  // then to the first occurrence of this text from there
};

struct Step {
    enum Kind { Jump, Insert, Delete, Undo, Idle, Settle } kind;
    Where where{0};
    const char* text = "";  // Insert: the text; Delete: its length in bytes is deleted
    int ticks = 0;          // Idle: event loop rounds
};

Step JumpTo(double fraction) {
    return {Step::Jump, {fraction}};
}
Step InsertAt(Where where, const char* text) {
    return {Step::Insert, where, text};
}
Step DeleteAt(Where where, const char* text) {
    return {Step::Delete, where, text};
}
Step Idle(int ticks) {
    return {Step::Idle, {0}, "", ticks};
}
constexpr Step kUndo{Step::Undo};
constexpr Step kSettle{Step::Settle};

struct StylesCase {
    const char* name;
    std::vector<Step> steps;
};

const StylesCase kCases[] = {
    {"opened, nothing else", {}},
    {"a jump to the end at once", {JumpTo(1.0)}},
    {"jumps to the middle, further on and back", {JumpTo(0.5), Idle(2), JumpTo(0.9), JumpTo(0.0)}},
    {"a letter typed far ahead of the styled part", {JumpTo(0.6), InsertAt({0.6}, "x"), Idle(1)}},
    {"lines added and removed before a jump target",
     {JumpTo(0.9), InsertAt({0.3}, "<P>new</P>\r\n<P>more</P>\r\n"), DeleteAt({0.2, "<B>"}, "<B>"),
      JumpTo(0.9)}},
    {"a comment opened in the rich part", {kSettle, InsertAt({0.5}, "<!--")}},
    {"a comment opened in the plain part lasts to the end", {kSettle, InsertAt({0.8}, "<!--")}},
    {"a comment opened, then closed further on",
     {kSettle, InsertAt({0.8}, "<!--"), Idle(3), InsertAt({0.85}, "-->")}},
    {"the end of a comment deleted", {kSettle, DeleteAt({0.4, "-->"}, "-->")}},
    {"a script opened in the plain part", {kSettle, InsertAt({0.75}, "<SCRIPT>\r\nvar x = 1;\r\n")}},
    {"a string opened inside a script", {kSettle, InsertAt({0.3, "var s"}, "\"")}},
    {"CDATA and PHP opened", {kSettle, InsertAt({0.72}, "<![CDATA["), InsertAt({0.9}, "<?php ")}},
    {"edits undone", {kSettle, InsertAt({0.8}, "<!--"), InsertAt({0.3}, "x"), kUndo, Idle(2), kUndo}},
    {"a jump while old styles wait, then the comment closed",
     {kSettle, InsertAt({0.75}, "<!--"), Idle(1), JumpTo(1.0), InsertAt({0.95}, "y"),
      InsertAt({0.8}, "-->")}},
};

// The styles of a text after one pass of the lexer over all of it.
struct Styled {
    std::vector<int> styles, lineStates, levels;
};

Styled StylesOf(QsciScintilla& edit) {
    Styled out;
    const long length = edit.SendScintilla(Sci::SCI_GETLENGTH);
    out.styles.reserve(static_cast<std::size_t>(length));
    for (long pos = 0; pos < length; ++pos)
        out.styles.push_back(static_cast<int>(edit.SendScintilla(Sci::SCI_GETSTYLEAT, pos)));
    const long lines = edit.SendScintilla(Sci::SCI_GETLINECOUNT);
    for (long line = 0; line < lines; ++line) {
        out.lineStates.push_back(static_cast<int>(edit.SendScintilla(Sci::SCI_GETLINESTATE, line)));
        out.levels.push_back(static_cast<int>(edit.SendScintilla(Sci::SCI_GETFOLDLEVEL, line)));
    }
    return out;
}

QByteArray TextOf(QsciScintilla& edit) {
    const long length = edit.SendScintilla(Sci::SCI_GETLENGTH);
    QByteArray text(static_cast<int>(length) + 1, '\0');
    edit.SendScintilla(Sci::SCI_GETTEXT, length + 1, text.data());
    text.chop(1);
    return text;
}

// Where the first difference is, for the failure message.
QByteArray FirstDifference(const char* what, const std::vector<int>& got, const std::vector<int>& want) {
    if (got.size() != want.size())
        return QByteArray(what) + " counts differ: " + QByteArray::number(qsizetype(got.size())) + " and " +
               QByteArray::number(qsizetype(want.size()));
    for (std::size_t i = 0; i < got.size(); ++i)
        if (got[i] != want[i])
            return QByteArray(what) + " differ first at " + QByteArray::number(qsizetype(i)) + ": " +
                   QByteArray::number(got[i]) + " where one pass gives " + QByteArray::number(want[i]);
    return {};
}

}  // namespace

class StylingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_window;
    QsciScintilla* m_edit = nullptr;

    long Length() const { return m_edit->SendScintilla(Sci::SCI_GETLENGTH); }
    long EndStyled() const { return m_edit->SendScintilla(Sci::SCI_GETENDSTYLED); }
    long FirstVisiblePosition() const {
        const long line = m_edit->SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE,
                                                m_edit->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE));
        return m_edit->SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    }

    // A shown edit control with the document in it, painted once.
    void Open(const std::string& text) {
        m_window = std::make_unique<QWidget>();
        m_window->resize(700, 500);
        m_edit = CreateEditControl(m_window.get());
        m_edit->setGeometry(0, 0, 700, 500);
        m_edit->SendScintilla(Sci::SCI_SETTEXT, text.c_str());
        m_edit->SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_edit->viewport()->repaint();
    }

    long Position(const Where& where) const {
        const long line = m_edit->SendScintilla(Sci::SCI_LINEFROMPOSITION, long(where.fraction * Length()));
        long pos = m_edit->SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
        if (where.marker) pos = TextOf(*m_edit).indexOf(where.marker, pos);
        return pos;
    }

    void Run(const Step& step) {
        switch (step.kind) {
            case Step::Jump:
                m_edit->SendScintilla(Sci::SCI_GOTOPOS, Position(step.where));
                break;
            case Step::Insert:
                m_edit->SendScintilla(Sci::SCI_INSERTTEXT, Position(step.where), step.text);
                break;
            case Step::Delete:
                m_edit->SendScintilla(Sci::SCI_DELETERANGE, Position(step.where),
                                      long(std::strlen(step.text)));
                break;
            case Step::Undo:
                m_edit->SendScintilla(Sci::SCI_UNDO);
                break;
            case Step::Idle:
                for (int i = 0; i < step.ticks; ++i) QCoreApplication::processEvents();
                break;
            case Step::Settle:
                Settle();
                break;
        }
        m_edit->viewport()->repaint();
    }

    void Settle() {
        QTRY_VERIFY_WITH_TIMEOUT(EndStyled() == Length(), 60000);
        QCoreApplication::processEvents();
    }

private slots:
    void settledStylesAreThoseOfOnePass() {
        const std::string document = Document();
        for (const StylesCase& c : kCases) {
            Open(document);
            for (const Step& step : c.steps) Run(step);
            Settle();
            const Styled got = StylesOf(*m_edit);

            QsciScintilla& reference = *CreateEditControl(m_window.get());
            reference.SendScintilla(Sci::SCI_SETTEXT, TextOf(*m_edit).constData());
            reference.SendScintilla(Sci::SCI_COLOURISE, 0L, -1L);
            const Styled want = StylesOf(reference);
            for (const auto& [what, mine, theirs] :
                 {std::tuple{"styles", &got.styles, &want.styles},
                  std::tuple{"line states", &got.lineStates, &want.lineStates},
                  std::tuple{"fold levels", &got.levels, &want.levels}}) {
                const QByteArray difference = FirstDifference(what, *mine, *theirs);
                QVERIFY2(difference.isEmpty(), (QByteArray(c.name) + ": " + difference).constData());
            }
        }
    }

    // Right after opening, a jump to the end paints styled text long before the background work
    // gets there, and the styles shown there are the ones it ends with.
    void aFarJumpIsStyledAtOnce() {
        Open(Document());
        Run(JumpTo(1.0));
        const long shown = FirstVisiblePosition();
        QVERIFY2(EndStyled() < shown, "the background styling already reached the end");
        const long length = Length();
        std::vector<int> before;
        for (long pos = shown; pos < length; ++pos)
            before.push_back(static_cast<int>(m_edit->SendScintilla(Sci::SCI_GETSTYLEAT, pos)));
        QVERIFY(std::count(before.begin(), before.end(), 0) < static_cast<long>(before.size()));
        Settle();
        for (long pos = shown; pos < length; ++pos)
            QCOMPARE(static_cast<int>(m_edit->SendScintilla(Sci::SCI_GETSTYLEAT, pos)), before[pos - shown]);
    }

    // A letter typed in the middle of a styled text changes nothing further on: painting it leaves
    // the whole text styled, with nothing left for the background.
    void anEditRestylesOnlyUntilTheStylesAgree() {
        Open(Document());
        Settle();
        for (const Where where : {Where{0.5}, Where{0.3, "var s"}, Where{0.9}}) {
            Run(JumpTo(where.fraction));
            Run(InsertAt(where, "x"));
            QCOMPARE(EndStyled(), Length());
        }
        // One that opens a comment in the plain part restyles further than the screen.
        Run(InsertAt({0.8}, "<!--"));
        QVERIFY(EndStyled() < Length());
    }
};

QTEST_MAIN(StylingTest)
#include "StylingTest.moc"
