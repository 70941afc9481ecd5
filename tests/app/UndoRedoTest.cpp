// Tests of Undo and Redo in the real main window: Redo's item and keys, and the modified flag that
// every change sets, undone and redone ones included.
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <Qsci/qsciscintilla.h>

#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"
#include "tests/support/AwkwardBytes.h"

using namespace orvane;
using namespace orvane::test;

class UndoRedoTest : public AppTestCase {
    Q_OBJECT
private slots:
    // Redo is the Edit menu's last item, behind a separator after the added items, greyed while
    // there is nothing to redo.
    void redoItem() {
        QsciScintilla* edit = NewDocument("abc");
        QVERIFY(edit);
        QMenu* menu = FindBarMenu(*m_frame, "&Edit");
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QAction* redo = FindItem(*m_frame, ID_EDIT_REDO);
        QVERIFY(redo);
        QCOMPARE(actions.back(), redo);
        QVERIFY(actions[actions.size() - 2]->isSeparator());
        QCOMPARE(CommandOf(actions[actions.size() - 3]), ID_EDIT_COMPLETE);
        QCOMPARE(redo->text(), QString("R&edo\tCtrl+Y"));
        QCOMPARE(redo->statusTip(), QString("Redo the previously undone action"));
        emit menu->aboutToShow();
        QVERIFY(!redo->isEnabled());

        PressKey(edit, Qt::Key_B, Qt::AltModifier);
        PressKey(edit, Qt::Key_Z, Qt::ControlModifier);
        Settle();
        emit menu->aboutToShow();
        QVERIFY(redo->isEnabled());
        redo->trigger();
        Settle();
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("<B></B>abc"));
        emit menu->aboutToShow();
        QVERIFY(!redo->isEnabled());
    }

    // Both keys redo what Ctrl+Z undid; with nothing to redo they change nothing.
    void redoKeys_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Ctrl+Y") << Qt::KeyboardModifiers(Qt::ControlModifier) << Qt::Key_Y;
        QTest::newRow("Ctrl+Shift+Z") << (Qt::ControlModifier | Qt::ShiftModifier) << Qt::Key_Z;
    }
    void redoKeys() {
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(Qt::Key, key);
        QsciScintilla* edit = NewDocument("abc");
        QVERIFY(edit);
        PressKey(edit, key, mods);
        Settle();
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("abc"));
        PressKey(edit, Qt::Key_1, Qt::ControlModifier);
        PressKey(edit, Qt::Key_E, Qt::AltModifier);
        PressKey(edit, Qt::Key_Z, Qt::ControlModifier);
        PressKey(edit, Qt::Key_Z, Qt::ControlModifier);
        Settle();
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("abc"));
        PressKey(edit, key, mods);
        Settle();
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("<H1></H1>abc"));
        PressKey(edit, key, mods);
        PressKey(edit, key, mods);
        Settle();
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("<H1><EM></EM></H1>abc"));
    }

    // Undone back to the text as it was loaded or saved, the document is still modified: Save
    // stays enabled and closing asks.
    void undoneChangesLeaveTheDocumentModified_data() {
        QTest::addColumn<bool>("savedBetween");
        QTest::newRow("back to the file as opened") << false;
        QTest::newRow("back to the file as saved") << true;
    }
    void undoneChangesLeaveTheDocumentModified() {
        QFETCH(bool, savedBetween);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("undo.htm");
        DocumentWindow* window = OpenWithBytes(*m_app, path, "abc");
        QVERIFY(window);
        QsciScintilla& edit = EditControlOf(*window);
        edit.setFocus();
        QByteArray saved = "abc";
        if (savedBetween) {
            PressKey(&edit, Qt::Key_B, Qt::AltModifier);
            PressKey(&edit, Qt::Key_S, Qt::ControlModifier);
            Settle();
            saved = "<B></B>abc";
            QCOMPARE(ReadAll(path), saved);
            QVERIFY(!m_frame->Route().Query(ID_FILE_SAVE).enabled);
        }
        PressKey(&edit, Qt::Key_X);
        PressKey(&edit, Qt::Key_Z, Qt::ControlModifier);
        Settle();
        QCOMPARE(QByteArray::fromStdString(ActiveText(*m_frame).GetText()), saved);
        QVERIFY(ActiveText(*m_frame).IsModified());
        QVERIFY(m_frame->Route().Query(ID_FILE_SAVE).enabled);
        {
            MessageBoxes boxes([](const QMessageBox&) { return QMessageBox::Cancel; });
            window->close();
            Settle();
            QCOMPARE(boxes.texts,
                     QStringList{QString("Save Changes to %1?").arg(QFileInfo(path).fileName())});
        }
        QCOMPARE(m_app->Documents().Windows().size(), std::size_t(1));
        PressKey(&edit, Qt::Key_S, Qt::ControlModifier);
        Settle();
        QVERIFY(!m_frame->Route().Query(ID_FILE_SAVE).enabled);
        QCOMPARE(ReadAll(path), saved);
    }

    // All the text of a document of thousands of lines, long wrapped ones among them, replaced in
    // one edit, undone and redone: every byte comes back (NUL bytes, bare CRs, bytes that are not
    // UTF-8, no final newline), and once wrapping has caught up the text takes as many screen
    // lines as before.
    void wholeTextChangeUndoneAndRedone_data() {
        QTest::addColumn<bool>("paste");
        QTest::newRow("a key over Select All") << false;
        QTest::newRow("a paste over Select All") << true;
    }
    void wholeTextChangeUndoneAndRedone() {
        QFETCH(bool, paste);
        QsciScintilla* edit = NewDocument("");
        QVERIFY(edit);
        TextModel& text = ActiveText(*m_frame);
        std::string words;
        for (int i = 0; i < 80; ++i) words += "word ";
        std::string bytes;
        for (int i = 0; i < 400; ++i) bytes += AwkwardBytes() + "\r\n<P>" + words + "</P>\n";
        bytes += AwkwardBytes();
        text.LoadText(bytes);
        const long screenLines = WrappedLines(*edit);
        QVERIFY(screenLines > static_cast<long>(text.LineCount()));

        const std::string pasted = "<P>pasted</P>";
        if (paste) QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted.c_str()));
        text.SetSelection(0, text.Length(), true);
        if (paste)
            QVERIFY(m_frame->RunCommand(ID_EDIT_PASTE));
        else
            PressKey(edit, Qt::Key_X);
        Settle();
        const std::string edited = text.GetText();
        QCOMPARE(edited, paste ? pasted : std::string("x"));
        for (int round = 0; round < 2; ++round) {
            QVERIFY(m_frame->RunCommand(ID_EDIT_UNDO));
            Settle();
            QVERIFY(text.GetText() == bytes);
            QTRY_COMPARE_WITH_TIMEOUT(WrappedLines(*edit), screenLines, 20000);
            QVERIFY(m_frame->RunCommand(ID_EDIT_REDO));
            Settle();
            QCOMPARE(text.GetText(), edited);
        }
    }

private:
    QsciScintilla* NewDocument(const char* text) { return NewDocumentHolding(*m_frame, text); }
    // The screen lines of the whole text, once the background wrapping has stopped changing them.
    static long WrappedLines(QsciScintilla& edit) {
        auto lines = [&] {
            return edit.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE,
                                      edit.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
        };
        long now = lines();
        for (long before = -1; now != before; now = lines()) {
            before = now;
            QTest::qWait(100);
        }
        return now;
    }
};

QTEST_MAIN(UndoRedoTest)
#include "UndoRedoTest.moc"
