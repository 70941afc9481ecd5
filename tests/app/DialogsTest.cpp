// Tests of the attribute dialogs in the real program: opened by key and by menu, modal and centred over
// the main window, in the dialog colours, inserting on OK and nothing on Cancel; and which tag
// commands stay greyed with a document open.
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <Qsci/qsciscintilla.h>

#include "dialogs/qt/DialogWindow.h"
#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

const QColor kDialogGrey(192, 192, 192);

struct SeenDialog {
    QString title, className;
    bool modal = false;
    QWidget* parent = nullptr;
    QPoint centreOffset;
    QColor window, text;
};

SeenDialog Look(QWidget* w, const QWidget& mainWindow) {
    return {w->windowTitle(),
            w->metaObject()->className(),
            w->isModal(),
            w->parentWidget(),
            w->frameGeometry().center() - mainWindow.frameGeometry().center(),
            w->palette().color(QPalette::Window),
            w->palette().color(QPalette::WindowText)};
}

void TypeInto(QWidget* w, const QString& text) {
    QTest::keyClicks(w, text);
}

}  // namespace

class DialogsTest : public AppTestCase {
    Q_OBJECT
public:
    DialogsTest() : AppTestCase(1) {}

private:
    // Runs Base URL from its menu item, as the user chooses it, with `act` on the dialog.
    void ChooseBaseUrl(const std::function<void(DialogWindow&)>& act) {
        PullMenuStates(*m_frame);
        QAction* item = FindItem(*m_frame, ID_BASE_URL);
        QVERIFY(item);
        QVERIFY(item->isEnabled());
        int dialogs = 0;
        ModalDriver modals([&](QWidget* w) {
            auto* dialog = qobject_cast<DialogWindow*>(w);
            if (!dialog) return;  // a message box over it: the test's own driver sees to it
            ++dialogs;
            QCOMPARE(dialog->windowTitle(), QString("Base URL"));
            act(*dialog);
        });
        item->trigger();
        Settle();
        QCOMPARE(dialogs, 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

private slots:
    // Alt+F goes through the accelerator table (not the File menu's mnemonic) and opens Font Size:
    // modal, owned by the main window, centred over it, grey; Escape closes it with nothing inserted.
    void altFOpensFontSizeCentredOverTheMainWindow() {
        auto* edit = &EditControlOf(*m_frame->ActiveDocumentWindow());
        edit->setFocus();
        SeenDialog seen;
        ModalDriver modals([&](QWidget* w) {
            seen = Look(w, *m_frame);
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        });
        PressKey(edit, Qt::Key_F, Qt::AltModifier);
        Settle();
        QCOMPARE(modals.Seen(), 1);
        QCOMPARE(seen.title, QString("Font Size"));
        QCOMPARE(seen.className, QString("orvane::DialogWindow"));
        QVERIFY(seen.modal);
        QCOMPARE(seen.parent, static_cast<QWidget*>(m_frame));
        QVERIFY2(seen.centreOffset.manhattanLength() <= 4,
                 qPrintable(QString("%1,%2").arg(seen.centreOffset.x()).arg(seen.centreOffset.y())));
        QCOMPARE(seen.window, kDialogGrey);
        QCOMPARE(seen.text, QColor(Qt::black));
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string());
        QVERIFY(!ActiveText(*m_frame).IsModified());
    }

    // OK inserts the element at the caret and the next run offers the URL again; Cancel after typing
    // leaves the document as it was.
    void baseUrlInsertsOnOkAndNothingOnCancel() {
        ChooseBaseUrl([](DialogWindow& dialog) {
            QCOMPARE(QApplication::focusWidget(), dialog.Control(1021));
            TypeInto(dialog.Control(1021), "http://a/");
            QTest::keyClick(dialog.Control(1021), Qt::Key_Return);
        });
        const std::string inserted = "<BASE HREF=\"http://a/\">\r\n";
        QCOMPARE(ActiveText(*m_frame).GetText(), inserted);
        QCOMPARE(ActiveText(*m_frame).GetSelection().end, inserted.size());
        QVERIFY(ActiveText(*m_frame).IsModified());

        ChooseBaseUrl([](DialogWindow& dialog) {
            auto* edit = qobject_cast<QLineEdit*>(dialog.Control(1021));
            QCOMPARE(edit->text(), QString("http://a/"));
            QCOMPARE(edit->selectedText(), QString("http://a/"));
            TypeInto(edit, "http://other/");
            qobject_cast<QPushButton*>(dialog.Control(kIdCancel))->click();
        });
        QCOMPARE(ActiveText(*m_frame).GetText(), inserted);
        QCOMPARE(ActiveText(*m_frame).GetSelection().end, inserted.size());
        QCOMPARE(m_frame->ActiveDocumentWindow()->View().m_strLastUrl, std::string("http://a/"));
    }

    // The failure box of a dialog in the program: owned by the dialog, grey, no icon, OK only; the
    // dialog stays open behind it.
    void failureBoxInTheProgram() {
        SeenDialog box;
        QMessageBox::Icon icon = QMessageBox::Information;
        QMessageBox::StandardButtons buttons;
        bool dialogStayed = false;
        ModalDriver boxes([&](QWidget* w) {
            if (!qobject_cast<QMessageBox*>(w)) return;
            box = Look(w, *m_frame);
            icon = static_cast<QMessageBox*>(w)->icon();
            buttons = static_cast<QMessageBox*>(w)->standardButtons();
            static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
        });
        QWidget* dialogWidget = nullptr;
        ChooseBaseUrl([&](DialogWindow& dialog) {
            dialogWidget = &dialog;
            // Pressed from the event loop, so that the nested box can be seen and closed.
            QTimer::singleShot(0, &dialog, [&] {
                QTest::keyClick(dialog.Control(1021), Qt::Key_Return);
                dialogStayed = dialog.isVisible();
                dialog.reject();
            });
        });
        QCOMPARE(box.title, QString("Orvane"));
        QCOMPARE(box.parent, dialogWidget);
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.window, kDialogGrey);
        QVERIFY(dialogStayed);
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string());
    }

    // With a document open, of the tag commands (and the font menu's items with command 1) exactly
    // the three without a handler stay greyed: command 1, Spot and Textarea.
    void onlyTheUnhandledTagCommandsAreGreyed() {
        PullMenuStates(*m_frame);
        QSet<std::uint16_t> greyed, seen;
        for (QAction* action : CommandItems(*m_frame)) {
            const std::uint16_t id = CommandOf(action);
            if (!IsTagCommand(id) && id != ID_FONT_SEPARATOR) continue;
            seen.insert(id);
            if (!Choosable(action)) greyed.insert(id);
        }
        QVERIFY(seen.size() > 80);
        QCOMPARE(greyed, (QSet<std::uint16_t>{ID_FONT_SEPARATOR, ID_SPOT, ID_TEXTAREA}));
    }

    // Every dialog of the program takes the dialog colours, the standard ones too; edit fields stay
    // white.
    void standardDialogsAreGrey() {
        QMessageBox box(QMessageBox::NoIcon, "Orvane", "text", QMessageBox::Ok, m_frame);
        QFileDialog files(m_frame, "File Open");
        for (QWidget* w : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&files)}) {
            w->ensurePolished();
            QCOMPARE(w->palette().color(QPalette::Window), kDialogGrey);
            QCOMPARE(w->palette().color(QPalette::WindowText), QColor(Qt::black));
        }
        QLineEdit* name = files.findChild<QLineEdit*>();
        QVERIFY(name);
        QCOMPARE(name->palette().color(QPalette::Base), QColor(Qt::white));
        // The main window keeps the desktop's colours.
        QVERIFY(m_frame->palette().color(QPalette::Window) != kDialogGrey ||
                QApplication::palette().color(QPalette::Window) == kDialogGrey);
    }
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
