// Tests of the line-number margin and the caret pane in the real program: the margin shown and
// hidden by View > Line Numbers in every window and remembered, its width following the number of
// lines, and "Ln N, Col M" following the caret, tabs, the document's encoding and the active window.
#include <Qsci/qsciscintilla.h>

#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include "framework/Settings.h"
#include "resources/CommandIds.h"
#include "resources/SettingsTable.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;
using SB = QsciScintillaBase;

namespace {

long MarginWidth(DocumentWindow& window) {
    return EditControlOf(window).SendScintilla(SB::SCI_GETMARGINWIDTHN, 0ul);
}

QByteArray Lines(int count) {
    QByteArray text;
    for (int i = 1; i < count; ++i) text += "line\r\n";
    return text + "last";
}

}  // namespace

class LineNumbersTest : public AppTestCase {
    Q_OBJECT
public:
    LineNumbersTest() : AppTestCase(2) {}

private:
    QTemporaryDir m_dir;

    QList<DocumentWindow*> Windows() const {
        QList<DocumentWindow*> windows;
        for (QMdiSubWindow* sub : m_frame->MdiArea().subWindowList())
            if (auto* window = qobject_cast<DocumentWindow*>(sub)) windows << window;
        return windows;
    }
    DocumentWindow& Active() const { return *m_frame->ActiveDocumentWindow(); }
    QString Pane() const { return m_frame->CaretPane().text(); }
    void Caret(std::size_t pos) {
        ActiveText(*m_frame).SetSelection(pos, pos, false);
        Settle();
    }

private slots:
    void cleanup() {
        for (const SettingDeclaration* setting : settings::All())
            m_app->GetSettings().SetValue(*setting, setting->defaultValue);
        AppTestCase::cleanup();
    }

    // On by default in every window; the menu item switches all of them at once, shows its state
    // and is remembered by the next start.
    void marginFollowsTheMenuItemInEveryWindow() {
        QAction* item = FindItem(*m_frame, ID_VIEW_LINE_NUMBERS);
        QVERIFY(item);
        for (DocumentWindow* window : Windows()) QVERIFY(MarginWidth(*window) > 0);
        PullMenuStates(*m_frame);
        QVERIFY(item->isChecked());

        QVERIFY(m_frame->RunCommand(ID_VIEW_LINE_NUMBERS));
        Settle();
        for (DocumentWindow* window : Windows()) QCOMPARE(MarginWidth(*window), 0l);
        PullMenuStates(*m_frame);
        QVERIFY(!item->isChecked());

        StopApp(m_app);
        m_app = StartApp();
        QVERIFY(m_app);
        m_frame = m_app->MainFrame();
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QCOMPARE(MarginWidth(Active()), 0l);
        QVERIFY(m_frame->RunCommand(ID_VIEW_LINE_NUMBERS));
        Settle();
        QVERIFY(MarginWidth(Active()) > 0);
    }

    // As wide as the digits of the line count: wider from 9 to 10 lines and again for 100 000,
    // the same for 10 and 99, and back when the lines go.
    void marginWidthFollowsTheNumberOfDigits() {
        TextModel& text = ActiveText(*m_frame);
        auto widthFor = [&](int lines) {
            text.LoadText(Lines(lines).toStdString());
            Settle();
            return MarginWidth(Active());
        };
        const long nine = widthFor(9), ten = widthFor(10), ninetyNine = widthFor(99),
                   hundredThousand = widthFor(100000);
        QVERIFY(nine > 0);
        QVERIFY(ten > nine);
        QCOMPARE(ninetyNine, ten);
        QVERIFY(hundredThousand > ten);
        // Typing a line break at the end of 9 lines makes 10.
        widthFor(9);
        text.SetSelection(text.Length(), text.Length(), false);
        EditControlOf(Active()).setFocus();
        QTest::keyClick(&EditControlOf(Active()), Qt::Key_Return);
        Settle();
        QCOMPARE(MarginWidth(Active()), ten);
        text.Undo();
        Settle();
        QCOMPARE(MarginWidth(Active()), nine);
    }

    // The pane shows the caret's line and column in the document's own characters.
    void paneShowsTheCaretsLineAndColumn_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("pane");
        QTest::newRow("start") << QByteArray("abc\r\ndef") << 0 << "Ln 1, Col 1";
        QTest::newRow("second line") << QByteArray("abc\r\ndef") << 7 << "Ln 2, Col 3";
        QTest::newRow("tab") << QByteArray("\tx\r\n") << 2 << "Ln 1, Col 10";
        QTest::newRow("letters and a tab") << QByteArray("abc\tx") << 4 << "Ln 1, Col 9";
        QTest::newRow("UTF-8 character") << QByteArray("h\xC3\xA9llo") << 3 << "Ln 1, Col 3";
        QTest::newRow("after the byte-order mark")
            << QByteArray("\xEF\xBB\xBFh\xC3\xA9") << 6 << "Ln 1, Col 3";
        // Not UTF-8: one character a byte, also for bytes that would make a UTF-8 character.
        QTest::newRow("8-bit") << QByteArray("\xFF\r\nh\xC3\xA9llo") << 6 << "Ln 2, Col 4";
    }
    void paneShowsTheCaretsLineAndColumn() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, caret);
        QFETCH(QString, pane);
        QVERIFY(OpenWithBytes(*m_app, m_dir.filePath("page.htm"), bytes));
        Caret(static_cast<std::size_t>(caret));
        QCOMPARE(Pane(), pane);
    }

    // Typing and the caret keys move it, and so does a change of the tab width, at once.
    void paneFollowsKeysAndTheTabWidth() {
        QsciScintilla* edit = NewDocumentHolding(*m_frame, "\tab\r\ncd", 1);
        QVERIFY(edit);
        QCOMPARE(Pane(), QString("Ln 1, Col 9"));
        QTest::keyClick(edit, Qt::Key_X);
        Settle();
        QCOMPARE(Pane(), QString("Ln 1, Col 10"));
        QTest::keyClick(edit, Qt::Key_Down);
        Settle();
        QCOMPARE(Pane(), QString("Ln 2, Col 3"));
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Up);
        QTest::keyClick(edit, Qt::Key_Right);
        Settle();
        QCOMPARE(Pane(), QString("Ln 1, Col 9"));
        m_app->GetSettings().SetValue(settings::kTabWidth, 4);
        Settle();
        QCOMPARE(Pane(), QString("Ln 1, Col 5"));
    }

    // Each window's own caret while it is active; empty with no document window.
    void paneFollowsTheActiveWindow() {
        const QList<DocumentWindow*> windows = Windows();
        QCOMPARE(windows.size(), 2);
        windows[0]->View().GetTextModel().LoadText("one\r\ntwo\r\nthree");
        windows[0]->View().GetTextModel().SetSelection(12, 12, false);
        windows[1]->View().GetTextModel().LoadText("a\tb");
        windows[1]->View().GetTextModel().SetSelection(2, 2, false);
        m_frame->MdiArea().setActiveSubWindow(windows[0]);
        Settle();
        QCOMPARE(Pane(), QString("Ln 3, Col 3"));
        m_frame->MdiArea().setActiveSubWindow(windows[1]);
        Settle();
        QCOMPARE(Pane(), QString("Ln 1, Col 9"));
        // Between the message pane and the indicators.
        const QRect pane = m_frame->CaretPane().geometry();
        QCOMPARE(m_frame->CaretPane().parentWidget(), &m_frame->StatusBar());
        QVERIFY(pane.left() > m_frame->MessagePane().geometry().right());
        QVERIFY(pane.right() < m_frame->IndicatorPane(Indicator::Caps).geometry().left());
        m_app->Documents().CloseAllDocuments();
        Settle();
        QCOMPARE(Pane(), QString());
    }
};

QTEST_MAIN(LineNumbersTest)
#include "LineNumbersTest.moc"
