// Tests of the last session in the real program: the documents kept when the main window closes,
// and reopened at the next start with their carets and first lines, in their order.
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>

#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Lines long enough to wrap in any document window, numbered so that each is another line.
QByteArray LongLines(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "<P>" + QByteArray::number(i) + " " + QByteArray(300, 'w').replace(0, 1, "x") + "</P>\r\n";
    return text;
}

QStringList Titles(CQuenApp& app) {
    QStringList titles;
    for (DocumentWindow* window : app.Documents().Windows())
        titles << QString::fromStdString(window->Document().GetTitle());
    return titles;
}

}  // namespace

class SessionTest : public FreshProfileTestCase {
    Q_OBJECT
private slots:
    // Closing the main window keeps the files open in it, in window order, each with its caret and
    // first line, and the active one; untitled documents are not kept, every other profile line
    // is. The setting off still keeps them, so that turning it on works from the next start. A
    // close cancelled at a question keeps nothing.
    void theOpenFilesAreKeptWhenTheMainWindowCloses() {
        QVERIFY(WriteAll(m_ini, "[Settings]\nLineNumbers=0\n[Last Session]\nFile1=/old.htm\nFile9=/x\n"));
        QVERIFY(Start());
        const QString a = m_dir.filePath("a.htm"), b = m_dir.filePath("b b.htm");
        QVERIFY(OpenWithBytes(*m_app, a, LongLines(200)));
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        DocumentWindow* untitled = m_frame->ActiveDocumentWindow();
        QVERIFY(OpenWithBytes(*m_app, b, "<B></B>\r\n"));
        m_app->Documents().Activate(m_app->Documents().Windows()[0]);
        Settle();
        TextModel& text = ActiveText(*m_frame);
        text.SetSelection(5000, 5000, true);
        text.ScrollLineToTop(40);
        Settle();
        QCOMPARE(text.TopLine(), std::size_t(40));

        untitled->View().GetTextModel().ReplaceSelection("unsaved");
        {
            MessageBoxes boxes([](const QMessageBox&) { return QMessageBox::Cancel; });
            QVERIFY(!m_frame->close());
            QCOMPARE(boxes.texts, QStringList{"Save Changes to Untitled1?"});
        }
        QVERIFY(ReadAll(m_ini).contains("File1=/old.htm"));
        MessageBoxes boxes([](const QMessageBox&) { return QMessageBox::No; });
        QVERIFY(m_frame->close());
        Settle();
        QCOMPARE(m_app->Documents().Windows().size(), std::size_t(0));
        const QByteArray ini = ReadAll(m_ini);
        QVERIFY(ini.startsWith("[Settings]\nLineNumbers=0\n"));
        QCOMPARE(ini.mid(ini.indexOf("[Last Session]")),
                 "[Last Session]\nFile1=" + QFile::encodeName(a) + "\nCaret1=5000\nTop1=40\nFile2=" +
                     QFile::encodeName(b) + "\nCaret2=0\nTop2=0\nActive=1\n");
    }

    // With the setting on and no file argument the kept files open again in their order, each with
    // its caret and first line, a wrapped one too, and the active one active; as windows or tabs.
    void theKeptFilesReopenInOrderWithCaretAndScroll_data() {
        QTest::addColumn<bool>("tabs");
        QTest::newRow("windows") << false;
        QTest::newRow("tabs") << true;
    }
    void theKeptFilesReopenInOrderWithCaretAndScroll() {
        QFETCH(bool, tabs);
        const QString a = m_dir.filePath("a.htm"), b = m_dir.filePath("b.htm"), c = m_dir.filePath("c.htm");
        QVERIFY(WriteAll(a, LongLines(150)));
        QVERIFY(WriteAll(b, "short\r\n"));
        QVERIFY(WriteAll(c, LongLines(80)));
        QVERIFY(WriteAll(
            m_ini, "[Settings]\nReopenLastSession=1\nTabbedWindows=" + QByteArray(tabs ? "1" : "0") +
                       "\n[Last Session]\nFile1=" + QFile::encodeName(c) + "\nCaret1=9000\nTop1=60\nFile2=" +
                       QFile::encodeName(a) + "\nCaret2=31000\nTop2=100\nFile3=" + QFile::encodeName(b) +
                       "\nCaret3=3\nTop3=0\nActive=2\n"));
        QVERIFY(Start());
        QCOMPARE(Titles(*m_app), (QStringList{"c.htm", "a.htm", "b.htm"}));
        QCOMPARE(m_frame->ActiveDocumentWindow(), m_app->Documents().Windows()[1]);
        QCOMPARE(m_frame->MdiArea().viewMode(), tabs ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
        struct Expected {
            std::size_t caret, top;
        };
        const Expected expected[] = {{9000, 60}, {31000, 100}, {3, 0}};
        for (std::size_t i = 0; i < 3; ++i) {
            m_app->Documents().Activate(m_app->Documents().Windows()[i]);
            QTest::qWait(50);
            const TextModel& text = ActiveText(*m_frame);
            QCOMPARE(text.GetSelection().start, expected[i].caret);
            QCOMPARE(text.GetSelection().end, expected[i].caret);
            QCOMPARE(text.TopLine(), expected[i].top);
            QVERIFY(!m_frame->ActiveDocumentWindow()->Document().IsModified());
        }
    }

    // Files that are gone or cannot be read are named together in one message; the others open.
    void filesThatCannotBeOpenedAreNamedInOneMessage() {
        const QString a = m_dir.filePath("a.htm"), b = m_dir.filePath("b.htm");
        const QString gone = m_dir.filePath("gone.htm"), folder = m_dir.filePath("folder.htm");
        QVERIFY(WriteAll(a, "a"));
        QVERIFY(WriteAll(b, "b"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(WriteAll(m_ini,
                         "[Settings]\nReopenLastSession=1\n[Last Session]\nFile1=" + QFile::encodeName(gone) +
                             "\nFile2=" + QFile::encodeName(a) + "\nFile3=" + QFile::encodeName(folder) +
                             "\nFile4=" + QFile::encodeName(b) + "\nActive=3\n"));
        MessageBoxes boxes;
        QVERIFY(Start());
        QCOMPARE(boxes.texts, QStringList{"These files of the last session could not be opened again:\n" +
                                          gone + "\n" + folder});
        QCOMPARE(Titles(*m_app), (QStringList{"a.htm", "b.htm"}));
        QCOMPARE(m_frame->ActiveDocumentWindow()->windowTitle(), QString("b.htm"));
    }

    // A file named on the command line is the only document; the setting off reopens nothing.
    void aFileArgumentOrTheSettingOffReopensNothing_data() {
        QTest::addColumn<bool>("argument");
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("argument") << true << QByteArray("ReopenLastSession=1") << QStringList{"arg.htm"};
        QTest::newRow("setting off") << false << QByteArray("ReopenLastSession=0") << QStringList{};
        QTest::newRow("no setting") << false << QByteArray() << QStringList{};
        QTest::newRow("setting on") << false << QByteArray("ReopenLastSession=1") << QStringList{"a.htm"};
    }
    void aFileArgumentOrTheSettingOffReopensNothing() {
        QFETCH(bool, argument);
        QFETCH(QByteArray, setting);
        QFETCH(QStringList, titles);
        const QString a = m_dir.filePath("a.htm"), arg = m_dir.filePath("arg.htm");
        QVERIFY(WriteAll(a, "a"));
        QVERIFY(WriteAll(arg, "arg"));
        QVERIFY(WriteAll(
            m_ini, "[Settings]\n" + setting + "\n[Last Session]\nFile1=" + QFile::encodeName(a) + "\n"));
        QVERIFY(Start(argument ? Std(arg) : std::string()));
        QCOMPARE(Titles(*m_app), titles);
    }
};

QTEST_MAIN(SessionTest)
#include "SessionTest.moc"
