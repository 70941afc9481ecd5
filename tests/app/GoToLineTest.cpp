// Tests of Edit > Go to Line in the real program: its dialog, the line count, the numbers it takes and
// refuses, and where the caret and the view end up.
#include <Qsci/qsciscintilla.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "app/qt/GoToLineCommand.h"
#include "dialogs/qt/DialogWindow.h"
#include "editor/LineNavigation.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;
using SB = QsciScintillaBase;

namespace {

// What the dialog showed, and the messages refusing what was typed.
struct Seen : DialogRun {
    QString caption, label, prefilled;
    bool prefilledSelected = false, refusedTextSelected = false;
};

}  // namespace

class GoToLineTest : public AppTestCase {
    Q_OBJECT
public:
    GoToLineTest() : AppTestCase(1) {}

private:
    DocumentWindow& Window() const { return *m_frame->ActiveDocumentWindow(); }
    QsciScintilla& Edit() const { return EditControlOf(Window()); }
    long Send(unsigned msg, unsigned long w = 0, long l = 0) const { return Edit().SendScintilla(msg, w, l); }

    void Load(const QByteArray& text, std::size_t caret = 0) {
        TextModel& model = ActiveText(*m_frame);
        model.LoadText(text.toStdString());
        model.SetSelection(caret, caret, false);
        Settle();
    }

    // Runs Go to Line from its menu item; types `typed` (unless null) and presses Enter, answering
    // any refusal with OK, then closes the dialog with Cancel if it is still open.
    Seen Run(const char* typed) {
        Seen seen;
        DialogDriver dialogs([&seen, typed](DialogWindow& dialog) {
            seen.caption = dialog.windowTitle();
            seen.label = qobject_cast<QLabel*>(dialog.Control(GoToLineCommand::kLabel))->text();
            auto* edit = qobject_cast<QLineEdit*>(dialog.Control(GoToLineCommand::kLineNumber));
            seen.prefilled = edit->text();
            seen.prefilledSelected =
                QApplication::focusWidget() == edit && edit->selectedText() == edit->text();
            if (typed) {
                edit->setText(QString::fromUtf8(typed));
                QTest::keyClick(edit, Qt::Key_Return);
            }
            if (!dialog.isVisible()) return;
            // The focus comes back once the dialog is active again.
            for (int i = 0; i < 100 && QApplication::focusWidget() != edit; ++i) QTest::qWait(10);
            seen.refusedTextSelected =
                QApplication::focusWidget() == edit && edit->selectedText() == edit->text();
        });
        ChooseMenuItem(*m_frame, ID_EDIT_GOTO_LINE);
        static_cast<DialogRun&>(seen) = dialogs.run;
        return seen;
    }

    std::size_t Caret() const { return ActiveText(*m_frame).GetSelection().end; }

private slots:
    void dialogFromItsTemplate() {
        const DialogTemplate* tmpl = FindDialogTemplate(GoToLineCommand::kTemplate);
        QVERIFY(tmpl);
        QCOMPARE(tmpl->caption, "Go to Line");
        QCOMPARE(FindItem(*tmpl, kIdOk)->kind, ControlKind::DefPushButton);
        QCOMPARE(FindItem(*tmpl, kIdCancel)->kind, ControlKind::PushButton);
        QCOMPARE(FindItem(*tmpl, GoToLineCommand::kLineNumber)->kind, ControlKind::Edit);
        for (const DialogTemplate* other : AllDialogTemplates()) QVERIFY(other->id != tmpl->id);

        Load("one\r\ntwo\r\nthree\r\n", 6);
        const Seen seen = Run(nullptr);
        QCOMPARE(seen.dialogs, 1);
        QCOMPARE(seen.caption, QString("Go to Line"));
        QCOMPARE(seen.label, QString("&Line number (1 - 4):"));
        QCOMPARE(seen.prefilled, QString("2"));
        QVERIFY(seen.prefilledSelected);
        // Cancel moves nothing.
        QCOMPARE(Caret(), std::size_t(6));
    }

    // Lines as the edit control counts them: LF, CRLF and CR each end one; a line break at the very
    // end starts one more. The last line's number takes the caret to its start.
    void lineCount_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("lastLineStart");
        QTest::newRow("empty") << QByteArray() << 1 << 0;
        QTest::newRow("one line, no break") << QByteArray("<P>") << 1 << 0;
        QTest::newRow("CRLF at the end") << QByteArray("a\r\n") << 2 << 3;
        QTest::newRow("each kind of break") << QByteArray("a\rb\nc\r\nd") << 4 << 7;
        QTest::newRow("CR then CRLF") << QByteArray("\r\r\n") << 3 << 3;
        QTest::newRow("LF then CR") << QByteArray("\n\r") << 3 << 2;
        QTest::newRow("NUL bytes") << Bytes<QByteArray>("\0\r\n\0") << 2 << 3;
    }

    void lineCount() {
        QFETCH(QByteArray, text);
        QFETCH(int, lines);
        QFETCH(int, lastLineStart);
        Load(text);
        const Seen seen = Run(QByteArray::number(lines).constData());
        QCOMPARE(seen.label, QString("&Line number (1 - %1):").arg(lines));
        QVERIFY(seen.messages.isEmpty());
        QCOMPARE(Caret(), std::size_t(lastLineStart));
    }

    // Numbers as every dialog of the program reads them; a refusal says which lines there are and
    // returns to the refused text, selected.
    void numbers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("line");  // 0: refused
        QTest::addColumn<QString>("message");
        const QString notANumber = "This is not a whole number.\nPlease enter a whole number from 1 to 5.";
        const QString outOfRange = "This number is out of range.\nPlease enter a whole number from 1 to 5.";
        QTest::newRow("first") << "1" << 1 << QString();
        QTest::newRow("last") << "5" << 5 << QString();
        QTest::newRow("blanks around") << " \t3 " << 3 << QString();
        QTest::newRow("plus sign") << "+4" << 4 << QString();
        QTest::newRow("leading zeros") << "0002" << 2 << QString();
        QTest::newRow("empty") << "" << 0 << notANumber;
        QTest::newRow("letters") << "abc" << 0 << notANumber;
        QTest::newRow("a fraction") << "2.5" << 0 << notANumber;
        QTest::newRow("a lone sign") << "-" << 0 << notANumber;
        QTest::newRow("digits with text after") << "3x" << 0 << notANumber;
        QTest::newRow("an accented digit-like text") << "\u00b2" << 0 << notANumber;
        QTest::newRow("zero") << "0" << 0 << outOfRange;
        QTest::newRow("negative") << "-1" << 0 << outOfRange;
        QTest::newRow("one past the end") << "6" << 0 << outOfRange;
        QTest::newRow("far too many digits") << "99999999999999999999999" << 0 << outOfRange;
    }

    void numbers() {
        QFETCH(QString, typed);
        QFETCH(int, line);
        QFETCH(QString, message);
        const QByteArray text = "one\r\ntwo\r\nthree\r\nfour\r\nfive";
        const int starts[] = {0, 5, 10, 17, 23};
        Load(text, 12);
        ActiveText(*m_frame).SetSelection(8, 12, false);  // a selection that the move must drop
        const Seen seen = Run(typed.toUtf8().constData());
        QCOMPARE(seen.dialogs, 1);
        if (line == 0) {
            QCOMPARE(seen.messages, QStringList{message});
            QVERIFY(seen.stayedOpen);
            QVERIFY(seen.refusedTextSelected);
            QCOMPARE(ActiveText(*m_frame).GetSelection().start, std::size_t(8));
            QCOMPARE(Caret(), std::size_t(12));
        } else {
            QVERIFY(seen.messages.isEmpty());
            QVERIFY(!seen.stayedOpen);
            QCOMPARE(ActiveText(*m_frame).GetSelection().start, std::size_t(starts[line - 1]));
            QCOMPARE(Caret(), std::size_t(starts[line - 1]));
        }
        QCOMPARE(QByteArray::fromStdString(ActiveText(*m_frame).GetText()), text);
        QVERIFY(!ActiveText(*m_frame).IsModified());
        QVERIFY(!ActiveText(*m_frame).CanUndo());
    }

    // The line ends up on the screen, also among long lines that wrap, and also while the control is
    // still wrapping a large text in the background (lines above it grow as they wrap).
    void lineIsShownOnTheScreen_data() {
        QTest::addColumn<int>("lineLength");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("target");
        QTest::newRow("short lines, far down") << 20 << 2000 << 1500;
        QTest::newRow("short lines, back up") << 20 << 2000 << 3;
        QTest::newRow("wrapped lines") << 900 << 400 << 350;
        QTest::newRow("a large text still wrapping") << 1500 << 4000 << 3900;
    }

    void lineIsShownOnTheScreen() {
        QFETCH(int, lineLength);
        QFETCH(int, lineCount);
        QFETCH(int, target);
        Window().showMaximized();
        QByteArray text;
        for (int i = 0; i < lineCount; ++i) {
            QByteArray line = "line " + QByteArray::number(i + 1) + " ";
            while (line.size() < lineLength) line += "word ";
            text += line + "\r\n";
        }
        const QString number = QString::number(target);
        ActiveText(*m_frame).LoadText(text.toStdString());
        if (target < 10) {
            // Start from the end, so that the way back up is off the screen.
            GoToLineNumber(ActiveText(*m_frame), lineCount);
            Settle();
        }
        const Seen seen = Run(number.toUtf8().constData());
        QVERIFY(seen.messages.isEmpty());
        const std::size_t start = Send(SB::SCI_POSITIONFROMLINE, target - 1);
        QCOMPARE(Caret(), start);
        // Let the control paint and go on wrapping for a while.
        QTest::qWait(300);
        Settle();
        const int y = Send(SB::SCI_POINTYFROMPOSITION, 0, static_cast<long>(start));
        const int lineHeight = Send(SB::SCI_TEXTHEIGHT, 0);
        QVERIFY2(
            y >= 0 && y + lineHeight <= Edit().viewport()->height(),
            qPrintable(QString("caret at y %1 in a view %2 high").arg(y).arg(Edit().viewport()->height())));
        QVERIFY(!ActiveText(*m_frame).IsModified());
    }

    // Only with an active document window; Ctrl+I runs it.
    void enabledWithADocumentAndOnCtrlI() {
        QsciScintilla* edit = &Edit();
        edit->setFocus();
        int dialogs = 0;
        ModalDriver modals([&](QWidget* w) {
            if (w->windowTitle() == "Go to Line") ++dialogs;
            w->close();
        });
        PressKey(edit, Qt::Key_I, Qt::ControlModifier);
        Settle();
        QCOMPARE(dialogs, 1);
        QVERIFY(m_frame->Route().Query(ID_EDIT_GOTO_LINE).enabled);

        m_app->Documents().CloseAllDocuments();
        Settle();
        QVERIFY(!m_frame->ActiveDocumentWindow());
        QVERIFY(!m_frame->Route().Query(ID_EDIT_GOTO_LINE).enabled);
        QVERIFY(!m_frame->RunCommand(ID_EDIT_GOTO_LINE));
        PressKey(m_frame, Qt::Key_I, Qt::ControlModifier);
        Settle();
        QCOMPARE(dialogs, 1);
    }
};

QTEST_MAIN(GoToLineTest)
#include "GoToLineTest.moc"
