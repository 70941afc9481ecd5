// A page that is one long line, edited as a user edits it (keys, snippets, deletions, a comment
// opened, tabs and UTF-8, undo), then compared with the same text shown afresh in a second edit
// control: the sublines, where every sampled character is drawn, which character each point of
// the window hits, and the style of every byte. Both controls are configured as a document
// window's (word wrap, the HTML lexer, styling in the background).
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editor/qt/EditControl.h"

using SB = QsciScintillaBase;

namespace {

// Tags with attributes, text, character references, a tab and UTF-8, over and over, on one line
// of about 120 KB: far longer than the lengths from which a line is laid out and styled in parts.
std::string LongLine() {
    static const char* const kPieces[] = {
        "<P ALIGN=\"left\">the quick brown fox ",
        "<A HREF=\"http://www.example.org/page.htm\">jumps</A> over ",
        "&copy; the lazy dog &#8212; ",
        "<IMG SRC=\"pic.gif\" WIDTH=20 HEIGHT=30 ALT=\"a picture\">",
        "\tcaf\xC3\xA9 \xE2\x82\xAC 12 ",
        "<B>bold</B> <I>italic text and more</I> ",
        "wordswithoutanyblankbetweenthemforawhile ",
        "<!-- a comment --> <TABLE BORDER=1><TR><TD>cell</TD></TR></TABLE> ",
    };
    std::string text = "<HTML><BODY>";
    for (int i = 0; text.size() < 120000; ++i) text += kPieces[(i * 5 + i / 8) % 8];
    return text + "</BODY></HTML>";
}

// One edit: at a fraction of the text's length, so many bytes deleted, then text inserted.
struct Edit {
    double at;
    int remove;
    std::string insert;
};

// An edit control as a document window has it, of a fixed size, shown offscreen.
class Control {
public:
    explicit Control(const std::string& text) : m_edit(orvane::CreateEditControl(nullptr)) {
        m_edit->resize(640, 480);
        m_edit->show();
        Send(SB::SCI_SETTEXT, 0, text.c_str());
        Send(SB::SCI_EMPTYUNDOBUFFER);
        Settle();
    }

    long Send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const {
        return m_edit->SendScintilla(message, wParam, lParam);
    }
    long Send(unsigned int message, unsigned long wParam, const char* text) const {
        return m_edit->SendScintilla(message, wParam, text);
    }
    long Length() const { return Send(SB::SCI_GETLENGTH); }

    // Paints, then lets the background styling and wrapping finish, as between a user's keys.
    void Settle() const {
        m_edit->viewport()->repaint();
        QVERIFY(QTest::qWaitFor([this] { return Send(SB::SCI_GETENDSTYLED) >= Length(); }, 30000));
        QTest::qWait(20);
        m_edit->viewport()->repaint();
    }

    void Apply(const Edit& edit) const {
        const long at = static_cast<long>(edit.at * static_cast<double>(Length()));
        Send(SB::SCI_GOTOPOS, at);
        if (edit.remove > 0) Send(SB::SCI_DELETERANGE, at, edit.remove);
        // Inserted as typed: at the caret, which moves after the text.
        if (!edit.insert.empty()) Send(SB::SCI_ADDTEXT, edit.insert.size(), edit.insert.c_str());
        m_edit->viewport()->repaint();
    }

    // Shows the window from the display line of a position on, in both controls alike.
    void ShowFrom(long position) const {
        const long line = Send(SB::SCI_GETFIRSTVISIBLELINE) +
                          Send(SB::SCI_POINTYFROMPOSITION, 0, position) / Send(SB::SCI_TEXTHEIGHT, 0);
        Send(SB::SCI_SETFIRSTVISIBLELINE, line > 5 ? line - 5 : 0);
        m_edit->viewport()->repaint();
    }

    std::string Text() const {
        std::string text(static_cast<std::size_t>(Length()) + 1, '\0');
        Send(SB::SCI_GETTEXT, text.size(), text.data());
        text.pop_back();
        return text;
    }

    // What the user sees of the line: its sublines, the place of sampled characters (every 97th,
    // and each one near `around`), the character under points of the window, every byte's style.
    struct Shown {
        long sublines = 0;
        std::vector<long> points, hits, styles;
    };
    Shown Look(long around) const {
        Shown shown;
        shown.sublines = Send(SB::SCI_WRAPCOUNT, 0);
        const long length = Length();
        for (long pos = 0; pos <= length; ++pos) {
            if (pos % 97 != 0 && (pos < around - 300 || pos > around + 300) && pos != length) continue;
            shown.points.push_back(pos);
            shown.points.push_back(Send(SB::SCI_POINTXFROMPOSITION, 0, pos));
            shown.points.push_back(Send(SB::SCI_POINTYFROMPOSITION, 0, pos));
        }
        for (int y = 2; y < 470; y += 7)
            for (int x = 0; x < 640; x += 13) shown.hits.push_back(Send(SB::SCI_POSITIONFROMPOINT, x, y));
        for (long pos = 0; pos < length; ++pos) shown.styles.push_back(Send(SB::SCI_GETSTYLEAT, pos));
        return shown;
    }

private:
    std::unique_ptr<QsciScintilla> m_edit;
};

// Edits made one after the other, each followed by a paint and the background work; then all of
// them undone, for undoAll.
struct Row {
    const char* name;
    std::vector<Edit> edits;
    bool undoAll = false;
};

std::vector<Edit> Typed(double at, double step) {
    std::vector<Edit> keys;
    const std::string typed = "type on  and";
    for (std::size_t i = 0; i < typed.size(); ++i)
        keys.push_back({at + step * double(i), 0, typed.substr(i, 1)});
    return keys;
}

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"keys in the middle", Typed(0.5, 1e-6)},
        {"keys at the end", Typed(1.0, 0)},
        {"keys near the start", {{0.01, 0, "a"}, {0.01, 0, " b"}}},
        {"snippets in the middle and at the end",
         {{0.5, 0, "<B></B>"}, {1.0, 0, "<B></B>"}, {0.3, 0, "<P>"}}},
        {"deletions", {{0.5, 40, ""}, {0.7, 1, ""}, {0.999, 5, ""}}},
        {"a comment opened, then closed further on", {{0.4, 0, "<!--"}, {0.6, 0, "-->"}}},
        {"a tag left open", {{0.5, 0, "<A HREF=\"x"}}},
        {"tabs and UTF-8", {{0.5, 0, "\t\xC3\xA9\t"}, {0.8, 0, "\xE2\x82\xAC\t"}}},
        {"a long word that wraps by itself", {{0.5, 0, std::string(300, 'w')}, {0.5, 150, ""}}},
        {"replaced, then undone", {{0.5, 100, "x"}, {0.2, 0, "<I>"}}, true},
    };
    return rows;
}

// The first place where two series differ, for the failure message.
void CompareSeries(const char* what, const std::vector<long>& got, const std::vector<long>& want) {
    const std::size_t n = std::min(got.size(), want.size());
    for (std::size_t i = 0; i < n; ++i)
        if (got[i] != want[i])
            QFAIL(qPrintable(
                QString("%1 differ at %2: %3, afresh %4").arg(what).arg(i).arg(got[i]).arg(want[i])));
    QCOMPARE(got.size(), want.size());
}

}  // namespace

class LongLineLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void EditedLineIsShownAsFresh_data();
    void EditedLineIsShownAsFresh();
};

void LongLineLayoutTest::EditedLineIsShownAsFresh_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < Rows().size(); ++i) QTest::newRow(Rows()[i].name) << int(i);
}

void LongLineLayoutTest::EditedLineIsShownAsFresh() {
    QFETCH(int, row);
    const Row& test = Rows()[static_cast<std::size_t>(row)];
    const std::string original = LongLine();
    Control edited(original);
    for (const Edit& edit : test.edits) {
        edited.Apply(edit);
        edited.Settle();
    }
    if (test.undoAll) {
        while (edited.Send(SB::SCI_CANUNDO)) {
            edited.Send(SB::SCI_UNDO);
            edited.Settle();
        }
        QCOMPARE(edited.Text(), original);
    }
    const long caret = edited.Send(SB::SCI_GETCURRENTPOS);
    Control fresh(edited.Text());
    QCOMPARE(edited.Send(SB::SCI_WRAPCOUNT, 0), fresh.Send(SB::SCI_WRAPCOUNT, 0));
    fresh.Send(SB::SCI_GOTOPOS, caret);
    edited.ShowFrom(caret);
    fresh.ShowFrom(caret);
    QCOMPARE(edited.Send(SB::SCI_GETFIRSTVISIBLELINE), fresh.Send(SB::SCI_GETFIRSTVISIBLELINE));

    const Control::Shown want = fresh.Look(caret);
    const Control::Shown got = edited.Look(caret);
    QCOMPARE(got.sublines, want.sublines);
    QVERIFY(got.sublines > 1000);
    CompareSeries("positions and their points", got.points, want.points);
    CompareSeries("characters under points", got.hits, want.hits);
    CompareSeries("styles", got.styles, want.styles);
}

QTEST_MAIN(LongLineLayoutTest)
#include "LongLineLayoutTest.moc"
