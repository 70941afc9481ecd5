// Tests of the accelerator keys in the real main window: keys in the table run their commands, other keys do
// not, other windows keep theirs.
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <Qsci/qsciscintilla.h>

#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

// The data tables below have Qt::Key columns, and QTest handles a column's type through its
// metatype. The declaration has to stand at global scope, ahead of the first addColumn and QFETCH
// that name the type.
Q_DECLARE_METATYPE(Qt::Key)

class KeysTest : public AppTestCase {
    Q_OBJECT
private slots:
    // The caret column is an offset into the snippet, not into the document, and a line break
    // counts as two because it is "\r\n".
    void tagKeyInsertsItsSnippetAtTheCaret_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<QByteArray>("snippet");
        QTest::addColumn<int>("caret");
        // Streaming a value into a row must give exactly the column's type, so the single modifier
        // is turned into the flags type here. The bare enumerator would be of another type than
        // the column.
        const auto alt = Qt::KeyboardModifiers(Qt::AltModifier);
        const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Alt+E") << Qt::Key_E << alt << QByteArray("<EM></EM>") << 4;
        // "<CENTER>" is 8 characters and "\r\n" 2 more, so caret 10 is on the empty line between
        // the tags.
        QTest::newRow("Alt+C") << Qt::Key_C << alt << QByteArray("<CENTER>\r\n\r\n</CENTER>") << 10;
        QTest::newRow("Ctrl+1") << Qt::Key_1 << ctrl << QByteArray("<H1></H1>") << 4;
        QTest::newRow("Ctrl+6") << Qt::Key_6 << ctrl << QByteArray("<H6></H6>") << 4;
        // Offset 4 is after "<!-" and the first of the three spaces, which leaves the caret with a
        // space on either side.
        QTest::newRow("F4") << Qt::Key_F4 << Qt::KeyboardModifiers() << QByteArray("<!-   ->") << 4;
        // 6 is the whole length of the snippet: with no closing tag, the caret goes past the line
        // break.
        QTest::newRow("Ctrl+Return") << Qt::Key_Return << ctrl << QByteArray("<BR>\r\n") << 6;
        // Differs from the Alt+Q row in Shift alone, so the two rows together show that the
        // modifiers are told apart.
        QTest::newRow("Alt+Shift+Q") << Qt::Key_Q << (alt | Qt::ShiftModifier) << QByteArray("<BQ></BQ>")
                                     << 4;
        QTest::newRow("Alt+Q") << Qt::Key_Q << alt << QByteArray("<Q></Q>") << 3;
        QTest::newRow("Alt+Delete") << Qt::Key_Delete << alt << QByteArray("<DEL></DEL>") << 5;
        QTest::newRow("Alt+Insert") << Qt::Key_Insert << alt << QByteArray("<INS></INS>") << 5;
        QTest::newRow("Alt+B") << Qt::Key_B << alt << QByteArray("<B></B>") << 3;
        QTest::newRow("Alt+L") << Qt::Key_L << alt << QByteArray("<LI>") << 4;
    }
    void tagKeyInsertsItsSnippetAtTheCaret() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(QByteArray, snippet);
        QFETCH(int, caret);
        // With the caret between "x" and "y", a snippet put at the start or the end of the text
        // fails the comparison. For Alt+E the text becomes "x<EM></EM>y" with the caret at 1 + 4 =
        // 5.
        QsciScintilla* edit = NewDocument("xy", 1);
        QVERIFY(edit);
        PressKey(edit, key, mods);
        QCOMPARE(QByteArray::fromStdString(ActiveText(*m_frame).GetText()), "x" + snippet + "y");
        QCOMPARE(ActiveText(*m_frame).GetSelection().start, std::size_t(1 + caret));
        // Start and end are both compared, so that a snippet left selected fails too.
        QCOMPARE(ActiveText(*m_frame).GetSelection().end, std::size_t(1 + caret));
        // Alt with a letter can also open a menu by its mnemonic; the key has to run the command
        // without doing so.
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Keys that are not in the table, or whose command is greyed, insert nothing.
    void keysThatInsertNothing_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<bool>("opensAMenu");
        const auto alt = Qt::KeyboardModifiers(Qt::AltModifier);
        const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
        // Alt+S is the Structure menu's mnemonic, not Strong.
        QTest::newRow("Alt+S") << Qt::Key_S << alt << true;
        QTest::newRow("Ctrl+N") << Qt::Key_N << ctrl << false;
        QTest::newRow("Ctrl+O") << Qt::Key_O << ctrl << false;
        // The document is fresh from NewDocument and not modified, which is what greys Save.
        // ctrlSAsksForANameForAnUntitledDocument covers the modified case.
        QTest::newRow("Ctrl+S while unmodified") << Qt::Key_S << ctrl << false;
    }
    void keysThatInsertNothing() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(bool, opensAMenu);
        QsciScintilla* edit = NewDocument("xy", 1);
        QVERIFY(edit);
        // Set up before the key is pressed: a dialog opened by mistake is closed and counted,
        // where it would otherwise hold up the test.
        ModalDriver modals([](QWidget* w) { w->close(); });
        PressKey(edit, key, mods);
        Settle();
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("xy"));
        // The one window is the document made above, so a second one would mean that Ctrl+N or
        // Ctrl+O had run.
        QCOMPARE(m_app->Documents().Windows().size(), size_t(1));
        QCOMPARE(modals.Seen(), 0);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (opensAMenu) {
            QVERIFY(popup);
            QCOMPARE(popup->title(), QString("&Structure"));
        } else {
            QVERIFY2(!popup, popup ? qPrintable(popup->title()) : "");
        }
    }

    void tagKeysDoNothingWithoutADocument_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::newRow("Ctrl+1") << Qt::Key_1 << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Alt+C") << Qt::Key_C << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("F4") << Qt::Key_F4 << Qt::KeyboardModifiers();
        QTest::newRow("F5") << Qt::Key_F5 << Qt::KeyboardModifiers();
        QTest::newRow("Shift+F1") << Qt::Key_F1 << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl+N") << Qt::Key_N << Qt::KeyboardModifiers(Qt::ControlModifier);
    }
    void tagKeysDoNothingWithoutADocument() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        ModalDriver modals([](QWidget* w) { w->close(); });
        // With no document there is no edit control to type into, so the key goes to whatever has
        // the focus, or else to the frame. The next check makes sure that this widget is in the
        // main window.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_frame;
        QCOMPARE(target->window(), static_cast<QWidget*>(m_frame));
        PressKey(target, key, mods);
        Settle();
        QVERIFY(m_app->Documents().Windows().empty());
        QCOMPARE(modals.Seen(), 0);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // The edit commands of the table act on the text.
    void editKeys() {
        // Emptied first, so that the "ab" found later can come only from the copy.
        QGuiApplication::clipboard()->clear();
        QsciScintilla* edit = NewDocument("abc", 0);
        QVERIFY(edit);
        ActiveText(*m_frame).SetSelection(0, 2, true);
        PressKey(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("ab"));
        ActiveText(*m_frame).SetSelection(3, 3, true);
        PressKey(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("abcab"));
        ActiveText(*m_frame).SetSelection(0, 1, true);
        PressKey(edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("bcab"));
        // One Undo takes back the cut alone: "bcab" becomes "abcab" again, with the earlier paste
        // still in place.
        PressKey(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("abcab"));
    }

    // Ctrl+S on a modified untitled document asks for a name in "File Save As".
    void ctrlSAsksForANameForAnUntitledDocument() {
        QsciScintilla* edit = NewDocument("", 0);
        QVERIFY(edit);
        // The inserted tag makes the document modified; without it Ctrl+S would be greyed and no
        // dialog would come.
        PressKey(edit, Qt::Key_B, Qt::AltModifier);
        Settle();
        QString title;
        ModalDriver modals([&title](QWidget* w) {
            title = w->windowTitle();
            w->close();
        });
        PressKey(edit, Qt::Key_S, Qt::ControlModifier);
        Settle();
        QCOMPARE(modals.Seen(), 1);
        QCOMPARE(title, QString("File Save As"));
        // Closing the dialog gives no name, so nothing is saved and the document has to stay
        // modified.
        QVERIFY(ActiveText(*m_frame).IsModified());
    }

    // A key typed into another top-level window belongs to that window.
    void keysInAnotherWindowAreNotTaken() {
        QsciScintilla* edit = NewDocument("xy", 1);
        QVERIFY(edit);
        QDialog dialog;
        auto* field = new QLineEdit(&dialog);
        (new QVBoxLayout(&dialog))->addWidget(field);
        dialog.show();
        dialog.activateWindow();
        // The field gets the keyboard focus only once its window is active, so this wait comes
        // before setFocus.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        field->setFocus();

        QGuiApplication::clipboard()->setText("pasted");
        // The document also has commands for these four keys. The field takes "e" from the first
        // and "pasted" from the second, and nothing from Ctrl+1 and F4, which makes "epasted".
        PressKey(field, Qt::Key_E, Qt::AltModifier);
        PressKey(field, Qt::Key_V, Qt::ControlModifier);
        PressKey(field, Qt::Key_1, Qt::ControlModifier);
        PressKey(field, Qt::Key_F4);
        Settle();
        QCOMPARE(field->text(), QString("epasted"));
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("xy"));
        QCOMPARE(m_app->Documents().Windows().size(), size_t(1));
        QVERIFY(dialog.isVisible());
    }

private:
    // A new document holding text, the caret at caret and the keyboard focus in its edit control.
    QsciScintilla* NewDocument(const char* text, std::size_t caret) {
        // The callers check the returned pointer before they use it, since a null here means that
        // there is no document to test.
        return NewDocumentHolding(*m_frame, text, caret);
    }
};

QTEST_MAIN(KeysTest)
#include "KeysTest.moc"
