// Tests of what Tab and Enter put into the text in the real program: a tab or spaces to the next
// stop, the tab width, Enter keeping the line's indentation or, with that off, today's line break
// alone, every setting applied at once to every open window.
#include <Qsci/qsciscintilla.h>

#include <QMdiArea>
#include <QTemporaryDir>
#include <QtTest>

#include "framework/Settings.h"
#include "resources/SettingsTable.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

class IndentationTest : public AppTestCase {
    Q_OBJECT
public:
    IndentationTest() : AppTestCase(1) {}

private:
    QTemporaryDir m_dir;

    Settings& Options() const { return m_app->GetSettings(); }
    TextModel& Text() const { return ActiveText(*m_frame); }
    QByteArray Bytes() const { return QByteArray::fromStdString(Text().GetText()); }
    // A file of these bytes opened, the caret at `caret` and the focus in its text.
    QsciScintilla* Open(const QByteArray& bytes, int caret) {
        DocumentWindow* window = OpenWithBytes(*m_app, m_dir.filePath("page.htm"), bytes);
        if (!window) return nullptr;
        Text().SetSelection(static_cast<std::size_t>(caret), static_cast<std::size_t>(caret), false);
        EditControlOf(*window).setFocus();
        Settle();
        return &EditControlOf(*window);
    }
    void Press(QsciScintilla* edit, Qt::Key key) {
        QTest::keyClick(edit, key);
        Settle();
    }

private slots:
    void cleanup() {
        for (const SettingDeclaration* setting : settings::All())
            Options().SetValue(*setting, setting->defaultValue);
        AppTestCase::cleanup();
    }

    void tabPutsATabOrSpacesAtTheCaret_data() {
        QTest::addColumn<bool>("spaces");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("a tab, as today") << false << 8 << QByteArray("ab") << 2 << QByteArray("ab\t");
        QTest::newRow("spaces to the stop") << true << 8 << QByteArray("ab") << 2 << QByteArray("ab      ");
        QTest::newRow("spaces, width 4") << true << 4 << QByteArray("ab") << 2 << QByteArray("ab  ");
        QTest::newRow("spaces on a stop") << true << 4 << QByteArray("abcd") << 4 << QByteArray("abcd    ");
        QTest::newRow("spaces after a tab")
            << true << 8 << QByteArray("\tx") << 2 << QByteArray("\tx       ");
        QTest::newRow("spaces after UTF-8")
            << true << 4 << QByteArray("\xC3\xA9") << 2 << QByteArray("\xC3\xA9   ");
        // In a line's leading blanks Tab goes in at the caret too: the blanks stay as they are.
        QTest::newRow("a tab in leading spaces")
            << false << 8 << QByteArray("    x") << 0 << QByteArray("\t    x");
        QTest::newRow("spaces in a leading tab")
            << true << 8 << QByteArray("\tx") << 0 << QByteArray("        \tx");
    }
    void tabPutsATabOrSpacesAtTheCaret() {
        QFETCH(bool, spaces);
        QFETCH(int, width);
        QFETCH(QByteArray, bytes);
        QFETCH(int, caret);
        QFETCH(QByteArray, after);
        QsciScintilla* edit = Open(bytes, caret);
        QVERIFY(edit);
        // Set while the window is open: it applies at once.
        Options().SetValue(settings::kInsertSpaces, spaces);
        Options().SetValue(settings::kTabWidth, width);
        Press(edit, Qt::Key_Tab);
        QCOMPARE(Bytes(), after);
        QCOMPARE(Text().CaretPosition(), static_cast<std::size_t>(caret + after.size() - bytes.size()));
    }

    void enterKeepsTheIndentationWhenAsked_data() {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QByteArray>("after");
        // Off, Enter is exactly today's line break, in the file's own line endings.
        QTest::newRow("off") << false << QByteArray("  a") << 3 << QByteArray("  a\r\n");
        QTest::newRow("off, LF file") << false << QByteArray("\tb\n") << 2 << QByteArray("\tb\n\n");
        QTest::newRow("off, in the blanks") << false << QByteArray("    x") << 2 << QByteArray("  \r\n  x");
        QTest::newRow("spaces") << true << QByteArray("  a") << 3 << QByteArray("  a\r\n  ");
        QTest::newRow("tabs and spaces as they are")
            << true << QByteArray("\t \tb") << 4 << QByteArray("\t \tb\r\n\t \t");
        QTest::newRow("LF file") << true << QByteArray("\tb\n") << 2 << QByteArray("\tb\n\t\n");
        QTest::newRow("inside the line") << true << QByteArray("  ab") << 3 << QByteArray("  a\r\n  b");
        QTest::newRow("in the blanks, those before the caret")
            << true << QByteArray("    x") << 2 << QByteArray("  \r\n    x");
        QTest::newRow("no blanks") << true << QByteArray("a") << 1 << QByteArray("a\r\n");
    }
    void enterKeepsTheIndentationWhenAsked() {
        QFETCH(bool, keep);
        QFETCH(QByteArray, bytes);
        QFETCH(int, caret);
        QFETCH(QByteArray, after);
        QsciScintilla* edit = Open(bytes, caret);
        QVERIFY(edit);
        Options().SetValue(settings::kKeepIndentation, keep);
        Press(edit, Qt::Key_Return);
        QCOMPARE(Bytes(), after);
        QCOMPARE(Text().CaretPosition(), static_cast<std::size_t>(after.size() - (bytes.size() - caret)));
        // One undo takes the line break and its blanks back together.
        Text().Undo();
        Settle();
        QCOMPARE(Bytes(), bytes);
    }

    // Every open window follows a change, not only the active one.
    void settingsApplyToEveryOpenWindow() {
        DocumentWindow* first = m_frame->ActiveDocumentWindow();
        QsciScintilla* second = Open("  a", 3);
        QVERIFY(first && second);
        Options().SetValue(settings::kKeepIndentation, 1);
        Options().SetValue(settings::kInsertSpaces, 1);
        Options().SetValue(settings::kTabWidth, 2);
        m_frame->MdiArea().setActiveSubWindow(first);
        first->View().GetTextModel().LoadText("  a");
        first->View().GetTextModel().SetSelection(3, 3, false);
        first->FocusText();
        Settle();
        Press(&EditControlOf(*first), Qt::Key_Return);
        Press(&EditControlOf(*first), Qt::Key_Tab);
        QCOMPARE(first->View().GetTextModel().GetText(), std::string("  a\r\n    "));
    }
};

QTEST_MAIN(IndentationTest)
#include "IndentationTest.moc"
