// Find and Replace in the real main window: the commands' enabling and keys, the modeless dialogs
// (one at a time, placed over the frame, hidden by Cancel and Escape, keys that act on their own
// fields), the remembered search, Find Next and Find Previous with the dialog closed and their
// messages, replacing in UTF-8 and 8-bit documents, and Replace All undone in one step.
#include <Qsci/qsciscintilla.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app/qt/FindReplaceDlg.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;
using Dlg = CFindReplaceDlg;

class FindTest : public AppTestCase {
    Q_OBJECT
public:
    FindTest() : AppTestCase(1) {}

private:
    DocumentWindow& Window() const { return *m_frame->ActiveDocumentWindow(); }
    QsciScintilla& Edit() const { return EditControlOf(Window()); }
    TextModel& Text() const { return ActiveText(*m_frame); }

    // The active document holds these bytes with this selection, and has the keyboard focus.
    void Load(const std::string& bytes, std::size_t from = 0, std::size_t to = 0, bool utf8 = true) {
        Edit().setUtf8(utf8);
        Text().LoadText(bytes);
        Text().SetSelection(from, to, true);
        m_frame->activateWindow();
        Edit().setFocus();
        Settle();
    }
    std::string Bytes() const { return Text().GetText(); }
    Selection Sel() const { return Text().GetSelection(); }

    Dlg* Dialog(const char* name) const { return m_frame->findChild<Dlg*>(name); }
    Dlg* OpenFind() {
        PressKey(&Edit(), Qt::Key_F, Qt::ControlModifier);
        Settle();
        return Dialog("FindDialog");
    }
    Dlg* OpenReplace() {
        PressKey(&Edit(), Qt::Key_H, Qt::ControlModifier);
        Settle();
        return Dialog("ReplaceDialog");
    }
    static QLineEdit* Field(Dlg* dialog, int id) { return qobject_cast<QLineEdit*>(dialog->Control(id)); }
    static QAbstractButton* Button(Dlg* dialog, int id) {
        return qobject_cast<QAbstractButton*>(dialog->Control(id));
    }
    // Types the text to look for and presses Enter in the field, as a user does.
    static void FindWith(Dlg* dialog, const QString& text) {
        Field(dialog, Dlg::kFindWhat)->setText(text);
        QTest::keyClick(Field(dialog, Dlg::kFindWhat), Qt::Key_Return);
        Settle();
    }
    QString Pane() const { return m_frame->MessagePane().text(); }

private slots:
    void templates() {
        const DialogTemplate* find = FindDialogTemplate(Dlg::kFindTemplate);
        const DialogTemplate* replace = FindDialogTemplate(Dlg::kReplaceTemplate);
        QVERIFY(find && replace);
        QCOMPARE(QString(find->caption), QString("Find"));
        QCOMPARE(QString(replace->caption), QString("Replace"));
        // Texts and kinds of the controls the code relies on.
        const struct {
            const DialogTemplate* tmpl;
            int id;
            ControlKind kind;
            const char* text;
        } controls[] = {
            {find, Dlg::kFindWhat, ControlKind::Edit, ""},
            {find, Dlg::kWholeWord, ControlKind::CheckBox, "Match &whole word only"},
            {find, Dlg::kMatchCase, ControlKind::CheckBox, "Match &case"},
            {find, Dlg::kRegularExpression, ControlKind::CheckBox, "Regular e&xpression"},
            {find, Dlg::kWrapAround, ControlKind::CheckBox, "Wrap ar&ound"},
            {find, Dlg::kUp, ControlKind::RadioButton, "&Up"},
            {find, Dlg::kUp + 1, ControlKind::RadioButton, "&Down"},
            {find, kIdOk, ControlKind::DefPushButton, "&Find Next"},
            {find, kIdCancel, ControlKind::PushButton, "Cancel"},
            {replace, Dlg::kFindWhat, ControlKind::Edit, ""},
            {replace, Dlg::kReplaceWith, ControlKind::Edit, ""},
            {replace, Dlg::kWholeWord, ControlKind::CheckBox, "Match &whole word only"},
            {replace, Dlg::kMatchCase, ControlKind::CheckBox, "Match &case"},
            {replace, Dlg::kRegularExpression, ControlKind::CheckBox, "Regular e&xpression"},
            {replace, Dlg::kWrapAround, ControlKind::CheckBox, "Wrap ar&ound"},
            {replace, kIdOk, ControlKind::DefPushButton, "&Find Next"},
            {replace, Dlg::kReplace, ControlKind::PushButton, "&Replace"},
            {replace, Dlg::kReplaceAll, ControlKind::PushButton, "Replace &All"},
            {replace, kIdCancel, ControlKind::PushButton, "Cancel"},
        };
        for (const auto& c : controls) {
            const DialogItem* item = orvane::FindItem(*c.tmpl, c.id);
            QVERIFY2(item, qPrintable(QString("%1 in %2").arg(c.id).arg(c.tmpl->caption)));
            QCOMPARE(item->kind, c.kind);
            QCOMPARE(QString(item->text), QString(c.text));
        }
        // The template numbers are their own.
        for (const DialogTemplate* other : AllDialogTemplates()) {
            QVERIFY(other->id != Dlg::kFindTemplate);
            QVERIFY(other->id != Dlg::kReplaceTemplate);
        }
    }

    // The four commands work only while a document window is active, and so do the buttons of an
    // open dialog.
    void enabledWithADocument() {
        const std::uint16_t ids[] = {ID_EDIT_FIND, ID_EDIT_REPEAT, ID_EDIT_FIND_PREVIOUS, ID_EDIT_REPLACE};
        for (std::uint16_t id : ids) QVERIFY(m_frame->Route().Query(id).enabled);
        Load("x");
        Dlg* dialog = OpenReplace();
        Field(dialog, Dlg::kFindWhat)->setText("x");
        QVERIFY(dialog->Control(Dlg::kReplaceAll)->isEnabled());
        m_app->Documents().CloseAllDocuments();
        Settle();
        for (int id : {kIdOk, Dlg::kReplace, Dlg::kReplaceAll}) QVERIFY(!dialog->Control(id)->isEnabled());
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QVERIFY(dialog->Control(Dlg::kReplaceAll)->isEnabled());
        m_app->Documents().CloseAllDocuments();
        Settle();
        for (std::uint16_t id : ids) {
            QVERIFY(RouteKnows(*m_frame, *m_app, id));
            QVERIFY(!m_frame->Route().Query(id).enabled);
            QVERIFY(!m_frame->RunCommand(id));
        }
    }

    // Ctrl+F opens Find, modeless and centred over the frame, with the selection of one line as its
    // text, all selected; Escape and Cancel hide it; it shows again where the user moved it.
    void findDialogOpensAndHides() {
        Load("abc needle xyz", 4, 10);
        Dlg* dialog = OpenFind();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QString("Find"));
        QCOMPARE(dialog->parentWidget(), static_cast<QWidget*>(m_frame));
        QVERIFY(!dialog->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        const QPoint centre = m_frame->mapToGlobal(m_frame->rect().center());
        QVERIFY2((dialog->geometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(QString("%1,%2").arg(dialog->geometry().center().x()).arg(centre.x())));
        QLineEdit* field = Field(dialog, Dlg::kFindWhat);
        QCOMPARE(field->text(), QString("needle"));
        QCOMPARE(field->selectedText(), QString("needle"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));

        QTest::keyClick(field, Qt::Key_Escape);
        Settle();
        QVERIFY(!dialog->isVisible());
        const QPoint moved = dialog->pos() + QPoint(37, 23);
        dialog->move(moved);
        QCOMPARE(OpenFind(), dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->pos(), moved);
        Button(dialog, kIdCancel)->click();
        Settle();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(Bytes(), std::string("abc needle xyz"));
    }

    // The field shows the selection only when it lies within one line and reads back as the same
    // bytes; otherwise the last text looked for.
    void fieldTakesTheSelection_data() {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("field");
        QTest::newRow("one line") << QByteArray("ab cd") << 3 << 5 << "cd";
        QTest::newRow("UTF-8") << QByteArray("x caf\xc3\xa9") << 2 << 7 << QString::fromUtf8("caf\xc3\xa9");
        QTest::newRow("a caret") << QByteArray("ab cd") << 3 << 3 << "last";
        QTest::newRow("two lines") << QByteArray("ab\r\ncd") << 1 << 5 << "last";
        QTest::newRow("invalid UTF-8") << QByteArray(
                                              "a\xff"
                                              "b")
                                       << 0 << 3 << "last";
    }
    void fieldTakesTheSelection() {
        QFETCH(QByteArray, doc);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, field);
        Load("last", 0, 4);
        Dlg* dialog = OpenFind();
        QTest::keyClick(dialog, Qt::Key_Escape);
        Load(doc.toStdString(), std::size_t(from), std::size_t(to));
        OpenFind();
        QCOMPARE(Field(dialog, Dlg::kFindWhat)->text(), field);
        QCOMPARE(Field(dialog, Dlg::kFindWhat)->selectedText(), field);
    }

    // Enter in the field finds and selects the next match; the status line tells of a miss, a
    // wrap and an invalid pattern. The user can edit the document meanwhile.
    void findInTheDialog() {
        Load("one two one two", 0, 0);
        Dlg* dialog = OpenFind();
        FindWith(dialog, "two");
        QCOMPARE(Sel().start, std::size_t(4));
        QCOMPARE(Sel().end, std::size_t(7));
        QCOMPARE(dialog->Status(), QString());
        FindWith(dialog, "two");
        QCOMPARE(Sel().start, std::size_t(12));
        FindWith(dialog, "two");
        QCOMPARE(Sel().start, std::size_t(4));
        QCOMPARE(dialog->Status(), QString("Continued from the start of the document"));
        FindWith(dialog, "zz");
        QCOMPARE(dialog->Status(), QString("Cannot find \"zz\""));
        QCOMPARE(Sel().start, std::size_t(4));
        // Upwards.
        dialog->SetRadio(Dlg::kUp, 0);
        FindWith(dialog, "one");
        QCOMPARE(Sel().start, std::size_t(0));
        FindWith(dialog, "one");
        QCOMPARE(Sel().start, std::size_t(8));
        QCOMPARE(dialog->Status(), QString("Continued from the end of the document"));
        // Without wrapping.
        dialog->SetRadio(Dlg::kUp, 1);
        Button(dialog, Dlg::kWrapAround)->click();
        FindWith(dialog, "one");
        QCOMPARE(dialog->Status(), QString("Cannot find \"one\""));
        QCOMPARE(Sel().start, std::size_t(8));
        // A regular expression that does not compile.
        Button(dialog, Dlg::kRegularExpression)->click();
        FindWith(dialog, "t(wo");
        QCOMPARE(dialog->Status(), QString("The regular expression is not valid: Unmatched ("));
        QVERIFY(dialog->isVisible());
        // The document takes keys while the dialog is open.
        Edit().setFocus();
        QTest::keyClicks(&Edit(), "Z");
        QCOMPARE(Bytes(), std::string("one two Z two"));
    }

    // Whole word is a plain-text option: greyed while regular expressions are on.
    void wholeWordGreyedForRegularExpressions() {
        for (const char* name : {"find", "replace"}) {
            Load("x");
            Dlg* dialog = QString(name) == "find" ? OpenFind() : OpenReplace();
            QAbstractButton* regex = Button(dialog, Dlg::kRegularExpression);
            QAbstractButton* word = Button(dialog, Dlg::kWholeWord);
            if (regex->isChecked()) regex->click();
            QVERIFY(word->isEnabled());
            regex->click();
            QVERIFY(!word->isEnabled());
            regex->click();
            QVERIFY(word->isEnabled());
        }
    }

    // The search buttons need a text to look for.
    void buttonsNeedAText() {
        Load("x");
        Dlg* dialog = OpenReplace();
        Field(dialog, Dlg::kFindWhat)->clear();
        for (int id : {kIdOk, Dlg::kReplace, Dlg::kReplaceAll}) QVERIFY(!dialog->Control(id)->isEnabled());
        Field(dialog, Dlg::kFindWhat)->setText("x");
        for (int id : {kIdOk, Dlg::kReplace, Dlg::kReplaceAll}) QVERIFY(dialog->Control(id)->isEnabled());
    }

    // With the dialog closed, Find Next and Find Previous search with the remembered text and
    // options and tell of a miss or a wrap in the message pane; with no text yet Find opens.
    void findAgainWithTheDialogClosed() {
        Load("Ab ab AB", 0, 0);
        PressKey(&Edit(), Qt::Key_G, Qt::ControlModifier);
        Settle();
        Dlg* dialog = Dialog("FindDialog");
        QVERIFY(dialog && dialog->isVisible());
        Field(dialog, Dlg::kFindWhat)->setText("ab");
        Button(dialog, Dlg::kMatchCase)->click();
        QTest::keyClick(dialog, Qt::Key_Escape);
        Settle();
        QVERIFY(!dialog->isVisible());
        m_frame->activateWindow();
        Edit().setFocus();

        PressKey(&Edit(), Qt::Key_G, Qt::ControlModifier);
        Settle();
        QCOMPARE(Sel().start, std::size_t(3));
        QCOMPARE(Pane(), QString("Copyright (C) 2026 The Orvane developers"));
        PressKey(&Edit(), Qt::Key_G, Qt::ControlModifier);
        Settle();
        QCOMPARE(Sel().start, std::size_t(3));
        QCOMPARE(Pane(), QString("Continued from the start of the document"));
        PressKey(&Edit(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        Settle();
        QCOMPARE(Sel().start, std::size_t(3));
        QCOMPARE(Pane(), QString("Continued from the end of the document"));
        Load("nothing here");
        QVERIFY(m_frame->RunCommand(ID_EDIT_REPEAT));
        Settle();
        QCOMPARE(Pane(), QString("Cannot find \"ab\""));
        QVERIFY(!dialog->isVisible());

        // Chosen from the menu: the menu closes first, and its idle text must not cover the outcome.
        Load("nothing here either");
        QMenu* edit = FindBarMenu(*m_frame, "&Edit");
        QVERIFY(edit);
        m_frame->menuBar()->setActiveAction(edit->menuAction());
        QTRY_VERIFY(edit->isVisible());
        edit->hide();
        FindItem(*m_frame, ID_EDIT_REPEAT)->trigger();
        QTest::qWait(200);
        QCOMPARE(Pane(), QString("Cannot find \"ab\""));
    }

    // Keys typed into the dialog's fields act on those fields, never on the document or the frame.
    void keysActOnTheFields() {
        Load("abc", 0, 0);
        Dlg* dialog = OpenReplace();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QLineEdit* field = Field(dialog, Dlg::kFindWhat);
        field->clear();
        QGuiApplication::clipboard()->setText("pasted");
        PressKey(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QString("pasted"));
        PressKey(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), QString());
        QTest::keyClicks(field, "word");
        field->selectAll();
        PressKey(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("word"));
        // The frame's keys do nothing here: no other dialog, no Find Next, no tag in the document.
        for (Qt::Key key : {Qt::Key_F, Qt::Key_G, Qt::Key_B}) PressKey(field, key, Qt::ControlModifier);
        PressKey(field, Qt::Key_E, Qt::AltModifier);
        Settle();
        QVERIFY(!Dialog("FindDialog"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(field->text(), QString("word"));
        // The dialog's own mnemonics work: Alt+C checks Match case, Alt+P goes to the replacement.
        QVERIFY(!Button(dialog, Dlg::kMatchCase)->isChecked());
        PressKey(field, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(Button(dialog, Dlg::kMatchCase)->isChecked());
        PressKey(field, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog->Control(Dlg::kReplaceWith));
        QCOMPARE(Bytes(), std::string("abc"));
        QCOMPARE(Sel().start, std::size_t(0));
    }

    // Replace replaces a selected match and finds the next; Replace All tells how many it replaced,
    // and Undo takes all of them back at once.
    void replaceAndReplaceAll() {
        const std::string doc("a-a\r\n\0a\xff", 8);
        Load(doc, 0, 0);
        Dlg* dialog = OpenReplace();
        Field(dialog, Dlg::kFindWhat)->setText("a");
        Field(dialog, Dlg::kReplaceWith)->setText(QString::fromUtf8("\xc3\xa9"));
        Button(dialog, Dlg::kReplace)->click();  // the caret is no match: finds the first
        QCOMPARE(Bytes(), doc);
        QCOMPARE(Sel().start, std::size_t(0));
        Button(dialog, Dlg::kReplace)->click();
        QCOMPARE(Bytes(), std::string("\xc3\xa9-a\r\n\0a\xff", 9));
        QCOMPARE(Sel().start, std::size_t(3));
        Button(dialog, Dlg::kReplaceAll)->click();
        QCOMPARE(Bytes(), std::string("\xc3\xa9-\xc3\xa9\r\n\0\xc3\xa9\xff", 11));
        QCOMPARE(dialog->Status(), QString("Replaced 2 occurrences"));
        Button(dialog, Dlg::kReplaceAll)->click();
        QCOMPARE(dialog->Status(), QString("Cannot find \"a\""));
        QVERIFY(m_frame->RunCommand(ID_EDIT_UNDO));
        QCOMPARE(Bytes(), std::string("\xc3\xa9-a\r\n\0a\xff", 9));
        QVERIFY(m_frame->RunCommand(ID_EDIT_UNDO));
        QCOMPARE(Bytes(), doc);
        // Groups of a regular expression.
        Load("x=1 y=2");
        Button(dialog, Dlg::kRegularExpression)->click();
        Field(dialog, Dlg::kFindWhat)->setText("(\\w)=(\\d)");
        Field(dialog, Dlg::kReplaceWith)->setText("\\2:\\1");
        Button(dialog, Dlg::kReplaceAll)->click();
        QCOMPARE(Bytes(), std::string("1:x 2:y"));
        QCOMPARE(dialog->Status(), QString("Replaced 2 occurrences"));
        Field(dialog, Dlg::kFindWhat)->setText("x");
        Button(dialog, Dlg::kReplaceAll)->click();
        QCOMPARE(dialog->Status(), QString("Replaced 1 occurrence"));
    }

    // In an 8-bit document the texts are Latin-1 bytes; a text Latin-1 cannot hold is in no such
    // document, though the document has the '?' that would stand for it. A replacement follows the
    // rule of the other dialogs: '?' for such a character.
    void eightBitDocument() {
        Load("caf\xe9 ? caf\xe9", 0, 0, false);
        Dlg* dialog = OpenReplace();
        Field(dialog, Dlg::kFindWhat)->setText(QString::fromUtf8("\xe2\x82\xac"));  // the euro sign
        QTest::keyClick(Field(dialog, Dlg::kFindWhat), Qt::Key_Return);
        QCOMPARE(dialog->Status(), QString::fromUtf8("Cannot find \"\xe2\x82\xac\""));
        Button(dialog, Dlg::kReplaceAll)->click();
        QCOMPARE(Bytes(), std::string("caf\xe9 ? caf\xe9"));
        Field(dialog, Dlg::kFindWhat)->setText(QString::fromUtf8("caf\xc3\xa9"));
        QTest::keyClick(Field(dialog, Dlg::kFindWhat), Qt::Key_Return);
        QCOMPARE(Sel().start, std::size_t(0));
        QCOMPARE(Sel().end, std::size_t(4));
        Field(dialog, Dlg::kReplaceWith)->setText(QString::fromUtf8("\xc3\xa9\xe2\x82\xac"));
        Button(dialog, Dlg::kReplaceAll)->click();
        QCOMPARE(Bytes(), std::string("\xe9? ? \xe9?"));
    }

    // One dialog at a time: Replace takes the place of Find, with its text; what was typed is
    // remembered for the session, not in the profile.
    void oneDialogAtATimeAndRemembered() {
        Load("abc");
        Dlg* find = OpenFind();
        Field(find, Dlg::kFindWhat)->setText("sought-for");
        Button(find, Dlg::kRegularExpression)->click();
        Dlg* replace = OpenReplace();
        QVERIFY(replace->isVisible());
        QVERIFY(!find->isVisible());
        QCOMPARE(Field(replace, Dlg::kFindWhat)->text(), QString("sought-for"));
        QVERIFY(Button(replace, Dlg::kRegularExpression)->isChecked());
        Field(replace, Dlg::kReplaceWith)->setText("put-in");
        QTest::keyClick(replace, Qt::Key_Escape);
        Settle();
        OpenReplace();
        QCOMPARE(Field(replace, Dlg::kReplaceWith)->text(), QString("put-in"));
        QTest::keyClick(replace, Qt::Key_Escape);
        m_app->ExitInstance();
        const QByteArray profile = ReadAll(qEnvironmentVariable("ORVANE_INI"));
        QVERIFY(!profile.isEmpty());
        QVERIFY(!profile.contains("sought-for"));
        QVERIFY(!profile.contains("put-in"));
    }
};

QTEST_MAIN(FindTest)
#include "FindTest.moc"
