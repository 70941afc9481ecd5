// Tests of the tag commands in the real program: the matching-tag highlight of the edit control,
// "</" completed as it is typed with the Close Tags setting on and off, and the keys of Go to
// Matching Tag, Select Element and Close Tag.
#include <Qsci/qsciscintilla.h>

#include <QLabel>
#include <QtTest>

#include "editor/qt/TagHighlight.h"
#include "framework/Settings.h"
#include "resources/SettingsTable.h"
#include "resources/Strings.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;
using SB = QsciScintillaBase;

namespace {

void TypeCharacters(QWidget* widget, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

class TagsTest : public AppTestCase {
    Q_OBJECT
private:
    QsciScintilla* m_edit = nullptr;

    void Open(const char* html, std::size_t caret) {
        m_edit = NewDocumentHolding(*m_frame, html, caret);
        QVERIFY(m_edit);
    }
    TextModel& Text() const { return ActiveText(*m_frame); }
    QByteArray Bytes() const { return QByteArray::fromStdString(Text().GetText()); }
    TagHighlight& Highlight() const { return *m_edit->findChild<TagHighlight*>(); }
    // The positions the highlight marks, in order.
    QList<int> Marked() const {
        QList<int> marked;
        const int indicator = Highlight().Indicator();
        for (long pos = 0; pos < m_edit->SendScintilla(SB::SCI_GETLENGTH); ++pos)
            if (m_edit->SendScintilla(SB::SCI_INDICATORVALUEAT, indicator, pos)) marked << int(pos);
        return marked;
    }
    void MoveCaret(std::size_t pos) {
        Text().SetSelection(pos, pos, false);
        Settle();
    }

private slots:
    void init() { AppTestCase::init(); }
    void cleanup() {
        m_app->GetSettings().SetValue(settings::kCloseTags, 0);
        AppTestCase::cleanup();
    }

    // The marks follow the caret once its move is handled, with no wait: the names of the tag and
    // of its match, nothing where the caret is at no tag or the tag has no match.
    void highlightMarksTheNamesOfTheTagAndItsMatch() {
        Open("<div><p>text</p></div>\r\n<ul><li>a<li>b</ul>", 0);
        MoveCaret(2);  // in "div"
        QCOMPARE(Marked(), (QList<int>{1, 2, 3, 18, 19, 20}));
        MoveCaret(14);  // in the "p" of "</p>"
        QCOMPARE(Marked(), (QList<int>{6, 14}));
        MoveCaret(9);  // in the text
        QCOMPARE(Marked(), QList<int>());
        MoveCaret(29);  // in the first "li", which the second one ends
        QCOMPARE(Marked(), QList<int>());
        MoveCaret(25);  // in "ul"
        QCOMPARE(Marked(), (QList<int>{25, 26, 40, 41}));
    }

    // An edit takes the marks away at once; they come back after a pause in the typing.
    void anEditClearsTheMarksUntilTypingPauses() {
        Open("<b>x</b>", 1);
        MoveCaret(2);
        QCOMPARE(Marked(), (QList<int>{1, 6}));
        TypeCharacters(m_edit, "r");  // "<br>x</b>": the caret in "br", which is void
        QCOMPARE(Marked(), QList<int>());
        Highlight().UpdateNow();
        QCOMPARE(Marked(), QList<int>());
        QTest::keyClick(m_edit, Qt::Key_Backspace);
        QTRY_COMPARE(Marked(), (QList<int>{1, 6}));
    }

    void typedEndTagIsCompletedWithTheSettingOn_data() {
        QTest::addColumn<bool>("closeTags");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("undone");  // after one Undo
        QTest::newRow("on") << true << QByteArray("<div><p>text</p>") << QByteArray("<div><p>text</");
        QTest::newRow("off") << false << QByteArray("<div><p>text</") << QByteArray("<div><p>text");
    }
    void typedEndTagIsCompletedWithTheSettingOn() {
        QFETCH(bool, closeTags);
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, undone);
        m_app->GetSettings().SetValue(settings::kCloseTags, closeTags ? 1 : 0);
        Open("<div><p>text", 12);
        TypeCharacters(m_edit, "</");
        QCOMPARE(Bytes(), typed);
        QCOMPARE(Text().CaretPosition(), std::size_t(typed.size()));
        // Undo takes the completion back first, leaving what was typed.
        QVERIFY(m_frame->RunCommand(ID_EDIT_UNDO));
        QCOMPARE(Bytes(), undone);
    }

    // Ctrl+M goes to the matching tag and back, Ctrl+Shift+M selects the element, Ctrl+E closes
    // the innermost open element: each as one undo step where it edits.
    void keysOfTheTagCommands() {
        Open("<ul>\r\n<li>one\r\n</ul>", 2);
        PressKey(m_edit, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(Text().CaretPosition(), std::size_t(17));
        PressKey(m_edit, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(Text().CaretPosition(), std::size_t(1));
        Text().SetSelection(10, 10, false);
        PressKey(m_edit, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Text().GetSelection().start, std::size_t(6));
        QCOMPARE(Text().GetSelection().end, std::size_t(15));  // the item ends where </ul> begins
        Text().SetSelection(13, 13, false);
        PressKey(m_edit, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(Bytes(), QByteArray("<ul>\r\n<li>one</li>\r\n</ul>"));
        QVERIFY(m_frame->RunCommand(ID_EDIT_UNDO));
        QCOMPARE(Bytes(), QByteArray("<ul>\r\n<li>one\r\n</ul>"));
    }

    void aCommandWithNothingToDoSaysSoInTheMessagePane_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<unsigned>("message");
        QTest::newRow("Go to Matching Tag") << int(ID_EDIT_MATCHING_TAG) << IDS_NO_MATCHING_TAG;
        QTest::newRow("Select Element") << int(ID_EDIT_SELECT_ELEMENT) << IDS_NO_ELEMENT_TO_SELECT;
        QTest::newRow("Close Tag") << int(ID_EDIT_CLOSE_TAG) << IDS_NO_ELEMENT_TO_CLOSE;
    }
    void aCommandWithNothingToDoSaysSoInTheMessagePane() {
        QFETCH(int, command);
        QFETCH(unsigned, message);
        Open("plain text", 3);
        QVERIFY(m_frame->RunCommand(CommandId(command)));
        Settle();
        QCOMPARE(m_frame->MessagePane().text(), QString::fromUtf8(FindString(message)));
        QCOMPARE(Bytes(), QByteArray("plain text"));
        QCOMPARE(Text().CaretPosition(), std::size_t(3));
    }
};

QTEST_MAIN(TagsTest)
#include "TagsTest.moc"
