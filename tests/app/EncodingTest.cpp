// Tests of the encoding a document is shown in, in the real program: UTF-8 for UTF-8 files, 8-bit
// text for any other; what typing, pasting, copying and the dialogs do in each; the tooltip that
// names it.
#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include "dialogs/qt/DialogWindow.h"
#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

const QString kUtf8 = "UTF-8";
const QString k8Bit = "8-bit text (shown as Latin-1)";
const QString kCrlf = "\nLine endings: CRLF";

QByteArray TextOf(DocumentWindow& window) {
    return QByteArray::fromStdString(window.View().GetTextModel().GetText());
}

// Puts the caret at the end of the text.
void CaretToEnd(DocumentWindow& window) {
    TextModel& text = window.View().GetTextModel();
    const std::size_t end = text.TextView().size();
    text.SetSelection(end, end, false);
}

// Types each character as a key the keyboard has no key code for, as an X server delivers a
// character from a keyboard layout or an input method.
void TypeCharacters(QWidget* widget, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The tooltip a help event at `pos` (in the document window) brings up, or an empty text when none
// shows. The event goes to the widget under the point, as the application sends it. A tip shown
// before it tells "nothing shown" from a tip still fading out.
QString ToolTipAt(DocumentWindow& window, QPoint pos) {
    const QString before = "(no tip)";
    QToolTip::showText(window.mapToGlobal(pos), before);
    QWidget* target = window.childAt(pos);
    if (!target) target = &window;
    QHelpEvent help(QEvent::ToolTip, target->mapFrom(&window, pos), window.mapToGlobal(pos));
    QApplication::sendEvent(target, &help);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text == before ? QString() : text;
}

}  // namespace

class EncodingTest : public AppTestCase {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    DocumentWindow* Open(const QString& name, const QByteArray& bytes) {
        return OpenWithBytes(*m_app, m_dir.filePath(name), bytes);
    }

private slots:
    void filesAreShownInTheirEncoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("ASCII") << QByteArray("<HTML>\r\n<BODY>x</BODY>\r\n") << true;
        QTest::newRow("NUL bytes") << Bytes<QByteArray>("a\0b\0\0") << true;
        QTest::newRow("UTF-8") << Bytes<QByteArray>("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\r\n") << true;
        QTest::newRow("Latin-1") << Bytes<QByteArray>("caf\xe9 na\xefve\r\n") << false;
        QTest::newRow("C1 bytes and FF") << Bytes<QByteArray>("\x80\x9f\xff\r") << false;
        QTest::newRow("UTF-8 cut short at the end") << Bytes<QByteArray>("ok \xc3\xa9 \xe2\x82") << false;
        QTest::newRow("a large UTF-8 file with one bad byte at its end")
            << QByteArray(3 << 20, 'x') + Bytes<QByteArray>("\xc3\xa9\xe9") << false;
    }

    // The edit control's code page follows the bytes; the bytes are the file's, and a save after an
    // edit writes them back with only the edit added.
    void filesAreShownInTheirEncoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        DocumentWindow* window = Open("page.htm", bytes);
        QVERIFY(window);
        QCOMPARE(EditControlOf(*window).isUtf8(), utf8);
        QCOMPARE(TextOf(*window), bytes);
        QVERIFY(!window->Document().IsModified());
        QVERIFY(EditControlOf(*window).wrapMode() != QsciScintilla::WrapNone);

        CaretToEnd(*window);
        QTest::keyClicks(&EditControlOf(*window), "z");
        QVERIFY(m_frame->RunCommand(ID_FILE_SAVE));
        Settle();
        QCOMPARE(ReadAll(m_dir.filePath("page.htm")), bytes + "z");
        QCOMPARE(EditControlOf(*window).isUtf8(), utf8);
    }

    void newDocumentIsUtf8() {
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QVERIFY(EditControlOf(*m_frame->ActiveDocumentWindow()).isUtf8());
    }

    // Typed and pasted text becomes bytes in the document's encoding; a character Latin-1 cannot hold
    // becomes its character reference; copied bytes reach the clipboard as the characters shown. No
    // other byte changes.
    void typingPastingAndCopying_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("typed");   // "é€" typed
        QTest::addColumn<QByteArray>("pasted");  // "ü" pasted
        QTest::addColumn<QString>("copied");     // the file's first two bytes copied
        const QByteArray latin = Bytes<QByteArray>("\xe9\xff\0\x80<P>\r\n");
        const QByteArray utf8 = Bytes<QByteArray>("\xc3\xa9\0<P>\r\n");
        QTest::newRow("8-bit") << latin << Bytes<QByteArray>("\xe9&#8364;") << Bytes<QByteArray>("\xfc")
                               << QString("\u00e9\u00ff");
        QTest::newRow("UTF-8") << utf8 << Bytes<QByteArray>("\xc3\xa9\xe2\x82\xac")
                               << Bytes<QByteArray>("\xc3\xbc") << QString("\u00e9");
    }

    void typingPastingAndCopying() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, pasted);
        QFETCH(QString, copied);
        DocumentWindow* window = Open("typed.htm", file);
        QVERIFY(window);
        QsciScintilla& edit = EditControlOf(*window);
        edit.setFocus();

        CaretToEnd(*window);
        TypeCharacters(&edit, QString("\u00e9\u20ac"));
        QCOMPARE(TextOf(*window), file + typed);

        QGuiApplication::clipboard()->setText(QString("\u00fc"));
        Settle();
        QVERIFY(m_frame->RunCommand(ID_EDIT_PASTE));
        QCOMPARE(TextOf(*window), file + typed + pasted);

        // Two characters: two bytes in 8-bit text, one two-byte character in UTF-8.
        window->View().GetTextModel().SetSelection(0, 2, false);
        QVERIFY(m_frame->RunCommand(ID_EDIT_COPY));
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QCOMPARE(TextOf(*window), file + typed + pasted);
    }

    // The attribute dialogs type their texts in the active document's encoding: "é" is one byte in
    // 8-bit text.
    void dialogTextTakesTheDocumentsEncoding_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("inserted");
        QTest::newRow("8-bit") << Bytes<QByteArray>("\xe9")
                               << Bytes<QByteArray>("<BASE HREF=\"caf\xe9\">\r\n");
        QTest::newRow("UTF-8") << Bytes<QByteArray>("\xc3\xa9")
                               << Bytes<QByteArray>("<BASE HREF=\"caf\xc3\xa9\">\r\n");
    }

    void dialogTextTakesTheDocumentsEncoding() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, inserted);
        DocumentWindow* window = Open("dialog.htm", file);
        QVERIFY(window);
        int dialogs = 0;
        ModalDriver modals([&](QWidget* w) {
            auto* dialog = qobject_cast<DialogWindow*>(w);
            if (!dialog) return;
            ++dialogs;
            qobject_cast<QLineEdit*>(dialog->Control(1021))->setText(QString("caf\u00e9"));
            dialog->accept();
        });
        QVERIFY(m_frame->RunCommand(ID_BASE_URL));
        Settle();
        QCOMPARE(dialogs, 1);
        QCOMPARE(TextOf(*window), inserted + file);
    }

    // A normal window names its file and encoding over its title bar, and nowhere over the text; the
    // Window menu's entries carry the same tip, also for a maximized window.
    void toolTipNamesFileAndEncoding() {
        DocumentWindow* latin = Open("latin.htm", Bytes<QByteArray>("caf\xe9"));
        QVERIFY(latin);
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        DocumentWindow* untitled = m_frame->ActiveDocumentWindow();
        QVERIFY(untitled != latin);
        const QString latinTip = m_dir.filePath("latin.htm") + "\n" + k8Bit + kCrlf;
        QCOMPARE(latin->ToolTipText(), latinTip);
        QCOMPARE(untitled->ToolTipText(), "Untitled1\n" + kUtf8 + kCrlf);
        QCOMPARE(latin->windowTitle(), QString("latin.htm"));

        // The Window menu, while the windows are maximized.
        QVERIFY(untitled->isMaximized());
        PullMenuStates(*m_frame);
        QMenu* windowMenu = FindBarMenu(*m_frame, "&Window");
        QVERIFY(windowMenu);
        QVERIFY(windowMenu->toolTipsVisible());
        QStringList tips;
        for (QAction* action : windowMenu->actions())
            if (action->text().startsWith('&') && action->text().at(1).isDigit()) tips << action->toolTip();
        QCOMPARE(tips, QStringList({latinTip, "Untitled1\n" + kUtf8 + kCrlf}));
        // The other items show no tip of their own.
        for (QAction* action : windowMenu->actions())
            if (!action->text().startsWith('&') || !action->text().at(1).isDigit())
                QVERIFY2(!tips.contains(action->toolTip()), qPrintable(action->text()));

        // A normal window: over the title bar's caption, and not over the text or a button.
        m_frame->MdiArea().setActiveSubWindow(latin);
        latin->showNormal();
        Settle();
        QWidget* content = latin->widget();
        QVERIFY(content->y() > 4);
        QCOMPARE(ToolTipAt(*latin, QPoint(latin->width() / 3, content->y() / 2)), latinTip);
        QCOMPARE(ToolTipAt(*latin, content->geometry().center()), QString());
        QCOMPARE(ToolTipAt(*latin, QPoint(content->x() + 5, content->y() + 5)), QString());
        // Along the title bar, left to right: the menu icon, the caption with the tip, the buttons;
        // the icon and the buttons keep whatever tips of their own they have.
        QStringList along;
        for (int x = 0; x < latin->width(); x += 2) {
            const QString tip = ToolTipAt(*latin, QPoint(x, content->y() / 2));
            if (along.isEmpty() || along.back() != tip) along << tip;
        }
        QCOMPARE(along.count(latinTip), 1);
        QVERIFY2(along.size() >= 3 && along.first() != latinTip && along.last() != latinTip,
                 qPrintable(along.join(" | ")));

        // Minimized, the window is all title bar.
        latin->showMinimized();
        Settle();
        QCOMPARE(ToolTipAt(*latin, QPoint(latin->width() / 3, latin->height() / 2)), latinTip);
        latin->showNormal();
        Settle();

        // Saved as a new file, it names that file.
        const QString renamed = m_dir.filePath("renamed.htm");
        QVERIFY(latin->Document().DoSave(Std(renamed)));
        QCOMPARE(latin->ToolTipText(), renamed + "\n" + k8Bit + kCrlf);
    }

    // The third line names the loaded file's line endings, a UTF-8 file's as an 8-bit file's.
    void toolTipNamesLineEndings_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("tip");
        QTest::newRow("LF, UTF-8") << QByteArray("a\nb\n") << kUtf8 + "\nLine endings: LF";
        QTest::newRow("LF, 8-bit") << QByteArray("caf\xe9\n") << k8Bit + "\nLine endings: LF";
        QTest::newRow("CRLF") << QByteArray("a\r\nb") << kUtf8 + kCrlf;
        QTest::newRow("no line break") << QByteArray("a") << kUtf8 + kCrlf;
        QTest::newRow("mixed") << QByteArray("a\r\nb\n") << kUtf8 + "\nLine endings: mixed";
    }

    void toolTipNamesLineEndings() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, tip);
        DocumentWindow* window = Open("endings.htm", bytes);
        QVERIFY(window);
        QCOMPARE(window->ToolTipText(), m_dir.filePath("endings.htm") + "\n" + tip);
    }

    // A file name that looks like markup is shown as written.
    void toolTipOfAFileNamedLikeMarkup() {
        DocumentWindow* window = Open("<b>bold.htm", "x");
        QVERIFY(window);
        const QString tip = window->ToolTipText();
        QVERIFY2(tip.contains("&lt;b&gt;bold.htm"), qPrintable(tip));
        QVERIFY2(!tip.contains("<b>"), qPrintable(tip));
    }
};

QTEST_MAIN(EncodingTest)
#include "EncodingTest.moc"
