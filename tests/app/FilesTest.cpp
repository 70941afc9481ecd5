// Tests of files in the real program: opened and saved byte for byte through the edit control, failures in a
// message box.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

// Drives a running application through its document list and frame commands, then compares what
// the editor holds, which commands are enabled and which bytes are on disk. QtTest calls init and
// cleanup around each test function and each data row, so every one starts with a new application.
// The temporary directory belongs to the single test object and outlives those restarts, so files
// stay from one test to the next and the tests write their input again before opening it. A
// MessageBoxes object is set up just before the step whose boxes matter, and its recorded texts
// are compared afterwards.
class FilesTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        m_app = StartApp();
        // A failure here ends init before m_frame is set; QtTest then does not run the test
        // function, so no test uses the frame without an application.
        QVERIFY(m_app);
        m_frame = m_app->MainFrame();
    }
    void cleanup() { StopApp(m_app); }

    void openedFileIsTheBytesUnmodified() {
        const QString path = m_dir.filePath("page.htm");
        QVERIFY(WriteAll(path, kAwkwardBytes));
        DocumentWindow* window = m_app->Documents().OpenDocumentFile(Std(path));
        QVERIFY(window);
        Settle();
        // ActiveText reads from the active window, so the window just opened has to be that one
        // for the next comparison to mean anything.
        QCOMPARE(m_frame->ActiveDocumentWindow(), window);
        // fromStdString takes the string's full length, so bytes after an embedded NUL are
        // compared too.
        QCOMPARE(QByteArray::fromStdString(ActiveText(*m_frame).GetText()), kAwkwardBytes);
        QVERIFY(!window->Document().IsModified());
        QCOMPARE(window->Document().GetTitle(), std::string("page.htm"));
        QCOMPARE(window->windowTitle(), QString("page.htm"));

        // The Save state is then read in three places, the command route, the menu item and the
        // toolbar button, so a state that reaches only some of them fails.
        PullMenuStates(*m_frame);
        QVERIFY(!m_frame->Route().Query(ID_FILE_SAVE).enabled);
        QVERIFY(!FindItem(*m_frame, ID_FILE_SAVE)->isEnabled());
        QVERIFY2(!m_frame->Route().Query(ID_EDIT_UNDO).enabled, "loading the file left something to undo");
        QVERIFY(!FindItem(*m_frame, ID_EDIT_UNDO)->isEnabled());
        for (QAction* button : m_frame->ToolBar().actions())
            if (CommandOf(button) == ID_FILE_SAVE) QVERIFY(!button->isEnabled());
    }

    // The saved file is the old one with the snippet at the caret, and nothing else changed.
    void saveKeepsEveryByteTheUserDidNotEdit_data() {
        QTest::addColumn<QByteArray>("before");  // the caret goes right after these bytes
        // The length is given because a constructor without it would stop at the first NUL. The
        // literal spells out ten bytes; the eleventh is its own terminating NUL, so the pattern
        // ends in three NULs.
        QTest::newRow("after the NUL bytes") << QByteArray("NUL\0here\0\0", 11);
        QTest::newRow("after the bare CR") << QByteArray("bare CR\r");
        QTest::newRow("at the very end") << QByteArray("no newline");
        QTest::newRow("at the very start") << QByteArray();
    }
    void saveKeepsEveryByteTheUserDidNotEdit() {
        QFETCH(QByteArray, before);
        const QString path = m_dir.filePath("page.htm");
        QVERIFY(WriteAll(path, kAwkwardBytes));
        QVERIFY(m_app->Documents().OpenDocumentFile(Std(path)));
        Settle();
        // The caret is a byte offset: the 8 bytes of "bare CR\r" found at offset p put it at p +
        // 8.
        const qsizetype caret = before.isEmpty() ? 0 : kAwkwardBytes.indexOf(before) + before.size();
        QVERIFY(caret >= 0);
        ActiveText(*m_frame).SetSelection(std::size_t(caret), std::size_t(caret), true);
        // Inserts the tag pair at the empty selection, which makes the document modified and so
        // enables Save.
        QVERIFY(m_frame->RunCommand(ID_CENTER));
        Settle();
        QVERIFY(m_frame->Route().Query(ID_FILE_SAVE).enabled);

        MessageBoxes boxes;
        QVERIFY(m_frame->RunCommand(ID_FILE_SAVE));
        Settle();
        QCOMPARE(boxes.texts, QStringList());
        QByteArray expected = kAwkwardBytes;
        // Inserted at the same byte offset as the caret, so any line end or NUL converted
        // elsewhere in the file breaks the comparison.
        expected.insert(caret, "<CENTER>\r\n\r\n</CENTER>");
        QCOMPARE(ReadOrMark(path), expected);
        QVERIFY(!ActiveText(*m_frame).IsModified());
        QVERIFY(!m_frame->Route().Query(ID_FILE_SAVE).enabled);
        // Saving must leave no extra file beside the page, hidden ones included. The directory is
        // shared, so the list also depends on test order: asked.htm is written only by a test
        // declared further down.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.htm"});
    }

    void fileThatCannotBeOpenedShowsItsMessageAndNoWindow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");  // %1: the path
        QTest::newRow("missing file")
            << "missing.htm"
            << "%1\nCannot find this file.\nPlease verify that the correct path and file name "
               "are given.";
        QTest::newRow("missing directory")
            << "nodir/page.htm"
            << "%1\nCannot find this file.\nPlease verify that the correct path and file "
               "name are given.";
        // Here the path exists but is not a file, and the expected text does not name it.
        QTest::newRow("a directory") << "sub"
                                     << "Invalid filename.";
    }
    void fileThatCannotBeOpenedShowsItsMessageAndNoWindow() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // Runs again for each row; mkpath also succeeds when the directory is already there.
        QVERIFY(QDir(m_dir.path()).mkpath("sub"));
        const QString path = m_dir.filePath(name);
        MessageBoxes boxes;
        QCOMPARE(m_app->Documents().OpenDocumentFile(Std(path)), static_cast<DocumentWindow*>(nullptr));
        Settle();
        QCOMPARE(boxes.texts, QStringList{message.arg(path)});
        QVERIFY(m_app->Documents().Windows().empty());
        // With no document window open, the menu bar is expected to hold three titles.
        QCOMPARE(BarTitles(*m_frame).size(), 3);
    }

    // A save that fails leaves the document modified and says why (here after saying that the file
    // was found gone).
    void failedSaveShowsItsMessageAndStaysModified() {
        // A directory of its own, because the test deletes it while m_dir has to last for the
        // tests that follow.
        QTemporaryDir gone;
        const QString path = gone.filePath("page.htm");
        QVERIFY(WriteAll(path, kAwkwardBytes));
        QVERIFY(m_app->Documents().OpenDocumentFile(Std(path)));
        Settle();
        QVERIFY(m_frame->RunCommand(ID_BOLD));
        // Takes away the directory as well as the file, so the save cannot simply create the file
        // again and has to fail.
        QVERIFY(gone.remove());

        MessageBoxes boxes;
        QVERIFY(m_frame->RunCommand(ID_FILE_SAVE));
        Settle();
        // Order matters: first the notice that the file is gone, then the reason the write failed.
        QCOMPARE(boxes.texts,
                 (QStringList{path + " has been deleted or moved by another program.\nThe text stays open "
                                     "here; saving it makes the file again.",
                              path + "\nCannot find this file.\nPlease verify that the correct path "
                                     "and file name are given."}));
        QVERIFY(ActiveText(*m_frame).IsModified());
        QVERIFY(m_frame->Route().Query(ID_FILE_SAVE).enabled);
    }

    // Opening a file that is already open shows its window again instead of a second copy.
    void openingAnOpenFileActivatesItsWindow() {
        const QString path = m_dir.filePath("page.htm");
        QVERIFY(WriteAll(path, kAwkwardBytes));
        DocumentWindow* first = m_app->Documents().OpenDocumentFile(Std(path));
        QVERIFY(first);
        // The new document becomes active, so the first window can only be active at the end if
        // opening its file again brought it back.
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        // The "/./" makes the path a different string for the same file, so comparing the raw
        // strings would not find the open window.
        QCOMPARE(m_app->Documents().OpenDocumentFile(Std(m_dir.path() + "/./page.htm")), first);
        Settle();
        // The opened file plus the new document; a second copy would make three.
        QCOMPARE(m_app->Documents().Windows().size(), size_t(2));
        QCOMPARE(m_frame->ActiveDocumentWindow(), first);
    }

    // A new document is empty, unmodified and named after the untitled count.
    void newDocumentIsEmptyAndUnmodified() {
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string());
        QVERIFY(!ActiveText(*m_frame).IsModified());
        // Numbering starts at 1 because init started a new application; the first document is
        // still open when the second gets 2.
        QCOMPARE(m_frame->ActiveDocumentWindow()->Document().GetTitle(), std::string("Untitled1"));
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QCOMPARE(m_frame->ActiveDocumentWindow()->Document().GetTitle(), std::string("Untitled2"));
    }

    // Closing a modified document asks "Save Changes to %1?"; the answer decides.
    void closingAModifiedDocumentAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << false << true;
        QTest::newRow("No") << int(QMessageBox::No) << false << false;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << true << false;
    }
    void closingAModifiedDocumentAsks() {
        QFETCH(int, answer);
        QFETCH(bool, staysOpen);
        QFETCH(bool, saved);
        const QString path = m_dir.filePath("asked.htm");
        QVERIFY(WriteAll(path, kAwkwardBytes));
        QVERIFY(m_app->Documents().OpenDocumentFile(Std(path)));
        Settle();
        // Puts the caret at the start, so the italic tags land before the first byte, where the
        // final comparison expects them.
        ActiveText(*m_frame).SetSelection(0, 0, true);
        QVERIFY(m_frame->RunCommand(ID_ITALIC));

        // Answers each box with the row's button and records its text, so a second question would
        // show up in the list.
        MessageBoxes questions([&](const QMessageBox&) { return QMessageBox::StandardButton(answer); });
        QVERIFY(m_frame->RunCommand(ID_FILE_CLOSE));
        Settle();
        QCOMPARE(questions.texts, QStringList{"Save Changes to asked.htm?"});
        QCOMPARE(m_app->Documents().Windows().size(), size_t(staysOpen ? 1 : 0));
        // Only Yes changes the file, by the 7 bytes of "<I></I>" in front; after No or Cancel it
        // must hold its old bytes.
        QCOMPARE(ReadOrMark(path), saved ? "<I></I>" + kAwkwardBytes : kAwkwardBytes);
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CQuenApp> m_app;
    // Obtained from m_app and set again by each init, so it must not be used once cleanup has
    // stopped that application.
    CMainFrame* m_frame = nullptr;
};

QTEST_MAIN(FilesTest)
#include "FilesTest.moc"
