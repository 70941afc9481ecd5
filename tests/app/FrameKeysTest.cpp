// Tests of the main window's own keys in the real main window: the document windows' keys, the menu
// bar's keys, and keys typed ahead of a box that has not yet taken the keyboard.
#include <QLineEdit>
#include <QMdiArea>
#include <QtTest>

#include <Qsci/qsciscintilla.h>

#include "app/qt/FindReplaceDlg.h"
#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// A key as it waits in the event queue for the widget that had the keyboard when it was typed.
void PostKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, QString text = {}) {
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, mods, text));
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, mods, text));
}

// Keys typed ahead: Ctrl+A, then a word.
void PostSelectAllAndWord(QWidget* widget) {
    PostKey(widget, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    PostKey(widget, Qt::Key_X, Qt::NoModifier, "x");
    PostKey(widget, Qt::Key_Y, Qt::NoModifier, "y");
}

}  // namespace

class FrameKeysTest : public AppTestCase {
    Q_OBJECT
private slots:
    // Ctrl+F6 and Ctrl+Shift+F6 go round the document windows in the Window menu's order.
    void nextAndPreviousDocumentWindow_data() {
        QTest::addColumn<QList<int>>("shifted");  // per press: 1 for Ctrl+Shift+F6, 0 for Ctrl+F6
        QTest::addColumn<QStringList>("titles");  // the active window's title after each press
        QTest::newRow("next, round") << QList<int>{0, 0, 0}
                                     << QStringList{"Untitled1", "Untitled2", "Untitled3"};
        QTest::newRow("previous, round")
            << QList<int>{1, 1, 1} << QStringList{"Untitled2", "Untitled1", "Untitled3"};
        QTest::newRow("there and back") << QList<int>{0, 1} << QStringList{"Untitled1", "Untitled3"};
    }
    void nextAndPreviousDocumentWindow() {
        QFETCH(QList<int>, shifted);
        QFETCH(QStringList, titles);
        for (int i = 0; i < 3; ++i) QVERIFY(NewDocument("text"));
        QCOMPARE(ActiveTitle(), QString("Untitled3"));
        for (qsizetype i = 0; i < shifted.size(); ++i) {
            const auto mods = shifted[i] ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
            PressKey(FocusInFrame(), Qt::Key_F6, mods);
            Settle();
            QCOMPARE(ActiveTitle(), titles[i]);
        }
        QCOMPARE(m_app->Documents().Windows().size(), std::size_t(3));
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("text"));
    }

    // Ctrl+F4 closes the active document window as its close box does: a modified document is
    // asked about first, and Cancel keeps it open.
    void ctrlF4ClosesTheActiveDocumentWindow() {
        QVERIFY(NewDocument("kept"));
        QsciScintilla* edit = NewDocument("closed");
        QVERIFY(edit);
        {
            MessageBoxes boxes;
            PressKey(edit, Qt::Key_F4, Qt::ControlModifier);
            Settle();
            QCOMPARE(boxes.texts, QStringList());
        }
        QCOMPARE(m_app->Documents().Windows().size(), std::size_t(1));

        PressKey(FocusInFrame(), Qt::Key_B, Qt::AltModifier);
        {
            MessageBoxes boxes([](const QMessageBox&) { return QMessageBox::Cancel; });
            PressKey(FocusInFrame(), Qt::Key_F4, Qt::ControlModifier);
            Settle();
            QCOMPARE(boxes.texts, QStringList{"Save Changes to Untitled1?"});
        }
        QCOMPARE(m_app->Documents().Windows().size(), std::size_t(1));
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("<B></B>kept"));
        {
            MessageBoxes boxes([](const QMessageBox&) { return QMessageBox::No; });
            PressKey(FocusInFrame(), Qt::Key_F4, Qt::ControlModifier);
            Settle();
            QCOMPARE(boxes.texts, QStringList{"Save Changes to Untitled1?"});
        }
        QVERIFY(m_app->Documents().Windows().empty());
    }

    // F10, or Alt pressed and released alone, highlights the first menu with the keyboard on the bar;
    // Down opens it, and Escape twice gives the keyboard back to the text. A mouse that moves
    // meanwhile changes nothing; any other key or a click does.
    void menuBarKeys_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("onTheBar");
        QTest::newRow("F10") << QStringList{"F10"} << true;
        QTest::newRow("Alt alone") << QStringList{"Alt"} << true;
        QTest::newRow("Alt, the mouse moving") << QStringList{"Alt, the mouse moving"} << true;
        QTest::newRow("F10 twice") << QStringList{"F10", "F10"} << false;
        QTest::newRow("Alt alone twice") << QStringList{"Alt", "Alt"} << false;
        QTest::newRow("Alt with a letter") << QStringList{"Alt+X"} << false;
        QTest::newRow("Alt with a table key") << QStringList{"Alt+E"} << false;
        QTest::newRow("Alt with Ctrl") << QStringList{"Ctrl+Alt"} << false;
        QTest::newRow("Alt, a click") << QStringList{"Alt, a click"} << false;
        QTest::newRow("Shift+F10") << QStringList{"Shift+F10"} << false;
    }
    void menuBarKeys() {
        QFETCH(QStringList, steps);
        QFETCH(bool, onTheBar);
        QsciScintilla* edit = NewDocument("text");
        QVERIFY(edit);
        QMenuBar* bar = m_frame->menuBar();
        for (const QString& step : steps) {
            if (step == "F10" || step == "Shift+F10") {
                PressKey(FocusInFrame(), Qt::Key_F10, step == "F10" ? Qt::NoModifier : Qt::ShiftModifier);
                Settle();
                continue;
            }
            const Qt::KeyboardModifiers held = step == "Ctrl+Alt" ? Qt::ControlModifier : Qt::NoModifier;
            QTest::keyPress(FocusInFrame(), Qt::Key_Alt, held);
            if (step == "Alt, the mouse moving") {
                QTest::mouseMove(edit, edit->rect().center());
                QTest::mouseMove(edit, edit->rect().center() + QPoint(5, 3));
            } else if (step == "Alt, a click") {
                QTest::mouseClick(edit->viewport(), Qt::LeftButton);
            } else if (step == "Alt+X" || step == "Alt+E") {
                PressKey(FocusInFrame(), step == "Alt+X" ? Qt::Key_X : Qt::Key_E, Qt::AltModifier);
            }
            QTest::keyRelease(FocusInFrame(), Qt::Key_Alt, held);
            Settle();
        }
        QVERIFY(!QApplication::activePopupWidget());
        if (!onTheBar) {
            QCOMPARE(bar->activeAction(), nullptr);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
            return;
        }
        QVERIFY(bar->activeAction());
        QCOMPARE(bar->activeAction()->text(), QString("&File"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(bar));
        QVERIFY(ShowsHighlighted(*bar, *bar->activeAction()));
        QVERIFY(!ShowsHighlighted(*bar, *bar->actions().at(1)));
        QTest::keyClick(bar, Qt::Key_Down);
        Settle();
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QCOMPARE(popup->title(), QString("&File"));
        QTest::keyClick(popup, Qt::Key_Escape);
        Settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        Settle();
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("text"));
    }

    // The same keys with no document window: the bar takes the keyboard, the window keys do nothing.
    void withNoDocumentWindow() {
        QWidget* focus = FocusInFrame();
        PressKey(focus, Qt::Key_F6, Qt::ControlModifier);
        PressKey(focus, Qt::Key_F4, Qt::ControlModifier);
        Settle();
        QVERIFY(m_app->Documents().Windows().empty());
        QVERIFY(m_frame->isVisible());
        PressKey(FocusInFrame(), Qt::Key_F10);
        Settle();
        QVERIFY(m_frame->menuBar()->activeAction());
        QCOMPARE(m_frame->menuBar()->activeAction()->text(), QString("&File"));
    }

    // Keys typed while the program was busy wait for the widget that had the keyboard. Those behind
    // Ctrl+F go to the Find box that it opens, not into the document behind it.
    void keysTypedAheadOfTheFindBoxGoToIt() {
        QsciScintilla* edit = NewDocument("the whole text");
        QVERIFY(edit);
        PostKey(edit, Qt::Key_F, Qt::ControlModifier, QString(QChar(6)));
        PostSelectAllAndWord(edit);
        Settle();
        auto* dialog = m_frame->findChild<CFindReplaceDlg*>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        auto* field = qobject_cast<QLineEdit*>(dialog->Control(CFindReplaceDlg::kFindWhat));
        QVERIFY(field);
        QCOMPARE(field->text(), QString("xy"));
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("the whole text"));
        QVERIFY(!ActiveText(*m_frame).IsModified());

        // Once the box has the keyboard and the document is clicked, keys are the document's again.
        QTest::mouseClick(edit->viewport(), Qt::LeftButton);
        Settle();
        PressKey(edit, Qt::Key_A, Qt::ControlModifier);
        PressKey(edit, Qt::Key_Z);
        Settle();
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("z"));
        QCOMPARE(field->text(), QString("xy"));
    }

    // Behind F5 the Image dialog opens modally: the keys typed ahead reach its first field.
    void keysTypedAheadOfAModalBoxGoToIt() {
        QsciScintilla* edit = NewDocument("the whole text");
        QVERIFY(edit);
        QString typed;
        ModalDriver modals([&typed](QWidget* modal) {
            if (auto* field = qobject_cast<QLineEdit*>(modal->focusWidget())) typed = field->text();
            modal->close();
        });
        PostKey(edit, Qt::Key_F5);
        PostSelectAllAndWord(edit);
        Settle();
        QTRY_COMPARE(modals.Seen(), 1);
        QCOMPARE(typed, QString("xy"));
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("the whole text"));
    }

private:
    QsciScintilla* NewDocument(const char* text) { return NewDocumentHolding(*m_frame, text); }
    // Whether the bar draws the menu's title in the highlight colour, as it draws an open menu's.
    static bool ShowsHighlighted(QMenuBar& bar, QAction& menu) {
        const QImage image = bar.grab(bar.actionGeometry(&menu)).toImage();
        const QRgb highlight = bar.palette().color(QPalette::Highlight).rgb();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == highlight) return true;
        return false;
    }
    QWidget* FocusInFrame() const {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == m_frame ? focus : m_frame;
    }
    QString ActiveTitle() const {
        DocumentWindow* window = m_frame->ActiveDocumentWindow();
        return window ? QString::fromStdString(window->Document().GetTitle()) : QString();
    }
};

QTEST_MAIN(FrameKeysTest)
#include "FrameKeysTest.moc"
