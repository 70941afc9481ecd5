// Tests of what reaches a document's bytes from the keyboard, the clipboard and the dialogs, in the
// real program: characters 8-bit text cannot hold, the line breaks of an LF file, the byte-order
// mark of a UTF-8 file, and the Ctrl and Alt chords that type nothing.
#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "dialogs/qt/DialogWindow.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplatesGoTo.h"
#include "resources/DialogTemplatesHead.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;
using SB = QsciScintillaBase;

namespace {

const QByteArray kMark = "\xEF\xBB\xBF";

// Types each character as an X server delivers one from a keyboard layout or an input method.
void TypeCharacters(QWidget* widget, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A key as the keyboard sends it, with the text it carries.
void Chord(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text = {}) {
    QTest::sendKeyEvent(QTest::Click, widget, key, text, mods);
}

}  // namespace

class TypingTest : public AppTestCase {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_path;

    DocumentWindow* Open(const QByteArray& bytes) {
        m_path = m_dir.filePath("page.htm");
        DocumentWindow* window = OpenWithBytes(*m_app, m_path, bytes);
        if (window) EditControlOf(*window).setFocus();
        return window;
    }
    QsciScintilla& Edit() const { return EditControlOf(*m_frame->ActiveDocumentWindow()); }
    TextModel& Text() const { return ActiveText(*m_frame); }
    void CaretToEnd() {
        const std::size_t end = Text().Length();
        Text().SetSelection(end, end, false);
    }
    QByteArray Saved() {
        if (!m_frame->RunCommand(ID_FILE_SAVE)) return "<not saved>";
        Settle();
        return ReadAll(m_path);
    }
    // Runs Base URL and confirms it with `url` typed into its field.
    void BaseUrl(const QString& url) {
        ModalDriver modals([&](QWidget* w) {
            if (auto* dialog = qobject_cast<DialogWindow*>(w)) {
                qobject_cast<QLineEdit*>(dialog->Control(BaseUrlIds::kUrl))->setText(url);
                dialog->accept();
            }
        });
        QVERIFY(m_frame->RunCommand(ID_BASE_URL));
        Settle();
        QCOMPARE(modals.Seen(), 1);
    }

private slots:
    // "ü€中" typed, pasted and given to a dialog in an 8-bit file: the first stays one byte, the
    // others become character references; a UTF-8 file takes their UTF-8 bytes.
    void charactersEightBitTextCannotHold_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("chars");  // "ü€中" in the file's encoding
        QTest::newRow("8-bit") << QByteArray("caf\xe9\r\n") << QByteArray("\xfc&#8364;&#20013;");
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9\r\n")
                               << QByteArray("\xc3\xbc\xe2\x82\xac\xe4\xb8\xad");
    }

    void charactersEightBitTextCannotHold() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, chars);
        const QString typed = QString::fromUtf8("\u00fc\u20ac\u4e2d");
        QVERIFY(Open(file));
        CaretToEnd();
        TypeCharacters(&Edit(), typed);
        QCOMPARE(Saved(), file + chars);

        QGuiApplication::clipboard()->setText(typed + "\r\n");
        Settle();
        QVERIFY(m_frame->RunCommand(ID_EDIT_PASTE));
        QCOMPARE(Saved(), file + chars + chars + "\r\n");

        Text().SetSelection(0, 0, false);
        BaseUrl(typed);
        QCOMPARE(Saved(), "<BASE HREF=\"" + chars + "\">\r\n" + file + chars + chars + "\r\n");
    }

    // Enter, a paste with line breaks, a snippet and a dialog's text write the file's own breaks
    // where it has LF only; every other file gets "\r\n" as before.
    void lineBreaksFollowTheFile_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("added");
        QTest::addColumn<QString>("tip");
        const QByteArray crlf = "\r\n<CENTER>\r\n\r\n</CENTER>a\r\nb<BASE HREF=\"u\">\r\n";
        QTest::newRow("LF") << QByteArray("<P>a\n<P>b\n")
                            << QByteArray("\n<CENTER>\n\n</CENTER>a\nb<BASE HREF=\"u\">\n")
                            << "Line endings: LF";
        QTest::newRow("CRLF") << QByteArray("<P>a\r\n<P>b\r\n") << crlf << "Line endings: CRLF";
        QTest::newRow("mixed") << QByteArray("<P>a\n<P>b\r\n") << crlf << "Line endings: mixed";
        QTest::newRow("no line break") << QByteArray("<P>a") << crlf << "Line endings: CRLF";
        QTest::newRow("a lone CR") << QByteArray("<P>a\r<P>b") << crlf << "Line endings: mixed";
    }

    void lineBreaksFollowTheFile() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, added);
        QFETCH(QString, tip);
        DocumentWindow* window = Open(file);
        QVERIFY(window);
        QCOMPARE(window->ToolTipText().split('\n').value(2), tip);
        CaretToEnd();
        QTest::keyClick(&Edit(), Qt::Key_Return);
        QVERIFY(m_frame->RunCommand(ID_CENTER));
        CaretToEnd();
        QGuiApplication::clipboard()->setText("a\r\nb");
        Settle();
        QVERIFY(m_frame->RunCommand(ID_EDIT_PASTE));
        BaseUrl("u");
        QCOMPARE(Saved(), file + added);
        // The kind is the loaded file's: what was added does not change it.
        QCOMPARE(window->ToolTipText().split('\n').value(2), tip);
    }

    void newDocumentsWriteCrlf() {
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        DocumentWindow* window = m_frame->ActiveDocumentWindow();
        QCOMPARE(window->ToolTipText().split('\n').value(2), QString("Line endings: CRLF"));
        Edit().setFocus();
        QTest::keyClick(&Edit(), Qt::Key_Return);
        QVERIFY(m_frame->RunCommand(ID_LINE_BREAK));
        QCOMPARE(QByteArray::fromStdString(Text().GetText()), QByteArray("\r\n<BR>\r\n"));
    }

    // The mark stays first whatever puts the caret at the start of the text or deletes from there.
    void byteOrderMarkStaysFirst_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("after");  // what follows the mark in the saved file
        QTest::newRow("Ctrl+Home, X") << "ctrl+home" << QByteArray("X<P>one\r\n<P>two");
        QTest::newRow("Home on line 1, X") << "home" << QByteArray("X<P>one\r\n<P>two");
        QTest::newRow("Up on line 1, X") << "up" << QByteArray("X<P>one\r\n<P>two");
        QTest::newRow("Ctrl+A, X") << "ctrl+a" << QByteArray("X");
        QTest::newRow("a click before the text, X") << "click" << QByteArray("X<P>one\r\n<P>two");
        QTest::newRow("Go to Line 1, X") << "goto" << QByteArray("X<P>one\r\n<P>two");
        QTest::newRow("the skeleton at the top")
            << "skeleton"
            << QByteArray(
                   "<HTML>\r\n<HEAD>\r\n<TITLE>Document Title</TITLE>\r\n</HEAD>\r\nX\r\n</HTML>\r\n"
                   "<P>one\r\n<P>two");
        QTest::newRow("Backspace at the start") << "backspace" << QByteArray("X<P>one\r\n<P>two");
        QTest::newRow("Ctrl+Backspace over blanks") << "ctrl+backspace" << QByteArray("X<P>one\r\n<P>two");
        QTest::newRow("Ctrl+Shift+Backspace on line 1")
            << "ctrl+shift+backspace" << QByteArray("X\r\n<P>two");
    }

    void byteOrderMarkStaysFirst() {
        QFETCH(QString, action);
        QFETCH(QByteArray, after);
        const QByteArray body = "<P>one\r\n<P>two";
        const bool blanks = action == "ctrl+backspace";
        QVERIFY(Open(kMark + (blanks ? "  " : "") + body));
        QsciScintilla& edit = Edit();
        QVERIFY(edit.isUtf8());
        // The caret starts where the user's text does.
        QCOMPARE(edit.SendScintilla(SB::SCI_GETCURRENTPOS), 3l);
        const long line1End = edit.SendScintilla(SB::SCI_GETLINEENDPOSITION, 0ul);
        Text().SetSelection(line1End - 2, line1End - 2, false);
        if (action == "ctrl+home") {
            QTest::keyClick(&edit, Qt::Key_Home, Qt::ControlModifier);
        } else if (action == "home") {
            QTest::keyClick(&edit, Qt::Key_Home);
            QTest::keyClick(&edit, Qt::Key_Home);  // a second Home toggles to the indentation
        } else if (action == "up") {
            QTest::keyClick(&edit, Qt::Key_Up);
        } else if (action == "ctrl+a") {
            QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        } else if (action == "click") {
            const int x = edit.SendScintilla(SB::SCI_POINTXFROMPOSITION, 0ul, 0l);
            const int y = edit.SendScintilla(SB::SCI_POINTYFROMPOSITION, 0ul, 0l);
            QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, QPoint(std::max(0, x - 1), y + 2));
        } else if (action == "goto") {
            ModalDriver modals([](QWidget* w) {
                if (auto* dialog = qobject_cast<DialogWindow*>(w)) {
                    qobject_cast<QLineEdit*>(dialog->Control(GoToLineIds::kLineNumber))->setText("1");
                    dialog->accept();
                }
            });
            QVERIFY(m_frame->RunCommand(ID_EDIT_GOTO_LINE));
            Settle();
            QCOMPARE(modals.Seen(), 1);
        } else if (action == "skeleton") {
            QTest::keyClick(&edit, Qt::Key_Home, Qt::ControlModifier);
            ModalDriver modals([](QWidget* w) {
                if (auto* dialog = qobject_cast<DialogWindow*>(w)) dialog->reject();
            });
            QVERIFY(m_frame->RunCommand(ID_INSERT_STANDARD_TAGS));
            Settle();
            QCOMPARE(modals.Seen(), 2);
        } else if (action == "backspace") {
            QTest::keyClick(&edit, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(&edit, Qt::Key_Backspace);
            QVERIFY2(!Text().IsModified(), "nothing lies before the start to delete");
        } else if (action == "ctrl+backspace") {
            Text().SetSelection(5, 5, false);
            QTest::keyClick(&edit, Qt::Key_Backspace, Qt::ControlModifier);
            QCOMPARE(QByteArray::fromStdString(Text().GetText()), kMark + body);
        } else if (action == "ctrl+shift+backspace") {
            QTest::keyClick(&edit, Qt::Key_End);
            QTest::keyClick(&edit, Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier);
        }
        Settle();
        QVERIFY(edit.SendScintilla(SB::SCI_GETANCHOR) >= 3);
        QVERIFY(edit.SendScintilla(SB::SCI_GETCURRENTPOS) >= 3);
        TypeCharacters(&edit, "X");
        QCOMPARE(Saved(), kMark + after);
        // Undone, the file is as it was, the mark first.
        while (Text().CanUndo()) Text().Undo();
        QCOMPARE(QByteArray::fromStdString(Text().GetText()), kMark + (blanks ? "  " : "") + body);
    }

    // A Ctrl or Alt chord that no binding takes types nothing; the chords of the editing commands
    // still act, and AltGr (neither Ctrl nor Alt) still types its character.
    void chordsTypeNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("text");
        const int alt = Qt::AltModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        QTest::newRow("Alt+K") << int(Qt::Key_K) << alt << "k";
        QTest::newRow("Alt+R") << int(Qt::Key_R) << alt << "r";
        QTest::newRow("Alt+O") << int(Qt::Key_O) << alt << "o";
        QTest::newRow("Alt+G") << int(Qt::Key_G) << alt << "g";
        QTest::newRow("Alt+X") << int(Qt::Key_X) << alt << "x";
        QTest::newRow("Alt+Z") << int(Qt::Key_Z) << alt << "z";
        QTest::newRow("Alt+1") << int(Qt::Key_1) << alt << "1";
        QTest::newRow("Alt+comma") << int(Qt::Key_Comma) << alt << ",";
        QTest::newRow("Alt+Shift+K") << int(Qt::Key_K) << (alt | shift) << "K";
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << "=";
        QTest::newRow("Ctrl+Shift+=") << int(Qt::Key_Plus) << (ctrl | shift) << "+";
        QTest::newRow("Ctrl+;") << int(Qt::Key_Semicolon) << ctrl << ";";
        QTest::newRow("Ctrl+.") << int(Qt::Key_Period) << ctrl << ".";
        QTest::newRow("Ctrl+Alt+K") << int(Qt::Key_K) << (ctrl | alt) << "k";
    }

    void chordsTypeNothing() {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, text);
        QVERIFY(Open("<P>a b"));
        CaretToEnd();
        Chord(&Edit(), Qt::Key(key), Qt::KeyboardModifiers(mods), text);
        Settle();
        QCOMPARE(QByteArray::fromStdString(Text().GetText()), QByteArray("<P>a b"));
        QVERIFY(!Text().IsModified());
    }

    void editingChordsStillAct() {
        QVERIFY(Open("<P>one two"));
        QsciScintilla& edit = Edit();
        CaretToEnd();
        Chord(&edit, Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(QByteArray::fromStdString(Text().GetText()), QByteArray("<P>one "));
        Chord(&edit, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Text().GetSelection().start, std::size_t(3));
        Chord(&edit, Qt::Key_End, Qt::NoModifier);
        // AltGr+E on a layout with the euro sign there.
        Chord(&edit, Qt::Key_E, Qt::GroupSwitchModifier, QString::fromUtf8("\u20ac"));
        QCOMPARE(QByteArray::fromStdString(Text().GetText()), QByteArray("<P>one \xe2\x82\xac"));
        Chord(&edit, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
        QCOMPARE(QByteArray::fromStdString(Text().GetText()), QByteArray("<P>one "));
        Chord(&edit, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
        QCOMPARE(QByteArray::fromStdString(Text().GetText()), QByteArray("<P>one two"));
    }
};

QTEST_MAIN(TypingTest)
#include "TypingTest.moc"
