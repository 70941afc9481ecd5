// Tests of the toolbar and the status bar: the buttons in order with their states, and View > Toolbar /
// Status Bar.
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

#include <Qsci/qsciscintilla.h>
#include <QtTest>

#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

// Drives the real application through its main frame and checks the toolbar's buttons, the View
// menu items that show or hide the two bars, and the layout of the status bar. AppTestCase starts
// a fresh application before each test, here with no document open, and ends it afterwards, so a
// test that needs a document runs ID_FILE_NEW itself. Button states are compared with what the
// frame's command route answers. They are refreshed from the event loop, so Settle must run
// between a change and the check that depends on it.
class BarsTest : public AppTestCase {
    Q_OBJECT
private slots:
    void toolbarHasItsTwentyEntriesInOrder() {
        // 0 is a separator.
        const std::uint16_t expected[] = {57600, 57601, 57603, 0, 57635, 57634, 57637, 0,     57607, 0,
                                          32874, 0,     32873, 0, 32780, 32779, 0,     32848, 0,     32774};
        const QList<QAction*> actions = m_frame->ToolBar().actions();
        // A failed QCOMPARE leaves the slot, so the loop below never indexes past the end of
        // expected.
        QCOMPARE(actions.size(), qsizetype(std::size(expected)));
        int buttons = 0;
        for (qsizetype i = 0; i < actions.size(); ++i) {
            QCOMPARE(actions[i]->isSeparator(), expected[i] == 0);
            if (expected[i] == 0) continue;
            ++buttons;
            QCOMPARE(CommandOf(actions[i]), expected[i]);
            // ResourceIcon returns an empty icon when it cannot read the PNG, so a button with a
            // wrong image path is caught here under its command number.
            QVERIFY2(!actions[i]->icon().isNull(), qPrintable(QString::number(expected[i])));
        }
        QCOMPARE(buttons, 13);
    }

    // Each button is enabled exactly when its command is, with and without a document.
    void buttonsFollowTheirCommands_data() {
        QTest::addColumn<bool>("withDocument");
        QTest::newRow("no document") << false;
        QTest::newRow("untouched document") << true;
    }
    void buttonsFollowTheirCommands() {
        QFETCH(bool, withDocument);
        if (withDocument) QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QStringList wrong;
        for (QAction* button : m_frame->ToolBar().actions()) {
            if (button->isSeparator()) continue;
            const std::uint16_t id = CommandOf(button);
            // Mismatches are gathered rather than asserted one by one, so a single failure names
            // all the commands that disagree.
            if (button->isEnabled() != m_frame->Route().Query(id).enabled) wrong << QString::number(id);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(" ")));

        // The comparison above would also pass if route and buttons were wrong together, so these
        // checks pin the expected states themselves. Save, Cut and Copy stay disabled in both
        // rows: an untouched document has nothing to save and no selection.
        QVERIFY(Button(ID_FILE_NEW)->isEnabled());
        QVERIFY(Button(ID_FILE_OPEN)->isEnabled());
        QVERIFY(!Button(ID_FILE_SAVE)->isEnabled());
        QVERIFY(!Button(ID_EDIT_CUT)->isEnabled());
        QVERIFY(!Button(ID_EDIT_COPY)->isEnabled());
        QCOMPARE(Button(ID_CENTER)->isEnabled(), withDocument);
        QCOMPARE(Button(ID_STRONG)->isEnabled(), withDocument);
        QCOMPARE(Button(ID_EMPHASIS)->isEnabled(), withDocument);
        QCOMPARE(Button(ID_FILE_PRINT)->isEnabled(), withDocument);
    }

    // The buttons follow the text without a menu being opened; a button runs its command.
    void buttonsUpdateWhenIdleAndRunTheirCommands() {
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QVERIFY(!Button(ID_FILE_SAVE)->isEnabled());
        Button(ID_STRONG)->trigger();
        // Checked before Settle: the trigger runs the command synchronously, and only the button
        // states wait for the event loop.
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("<STRONG></STRONG>"));
        Settle();
        QVERIFY(Button(ID_FILE_SAVE)->isEnabled());
        QVERIFY(!Button(ID_EDIT_CUT)->isEnabled());

        // The user selects three characters.
        QWidget* edit = &EditControlOf(*m_frame->ActiveDocumentWindow());
        // Three Shift+Left presses extend the selection backwards from where the command left the
        // caret, which must be at least three characters into the text.
        for (int i = 0; i < 3; ++i) PressKey(edit, Qt::Key_Left, Qt::ShiftModifier);
        Settle();
        QCOMPARE(ActiveText(*m_frame).GetSelection().end - ActiveText(*m_frame).GetSelection().start,
                 std::size_t(3));
        QVERIFY(Button(ID_EDIT_CUT)->isEnabled());
        QVERIFY(Button(ID_EDIT_COPY)->isEnabled());
        Button(ID_EDIT_CUT)->trigger();
        Settle();
        // Cutting removes the selected text and the selection with it, so Cut goes grey again
        // while the clipboard now gives Paste something to insert.
        QVERIFY(!Button(ID_EDIT_CUT)->isEnabled());
        QVERIFY(Button(ID_EDIT_PASTE)->isEnabled());
    }

    // A selection made by a command through the text model counts as much as one made by the user.
    void selectionSetThroughTheTextModelUpdatesTheButtons() {
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        ActiveText(*m_frame).LoadText("some text");
        Settle();
        QVERIFY(!Button(ID_EDIT_COPY)->isEnabled());
        // Selects offsets 0 up to 4, the word "some", without any key event reaching the edit
        // control.
        ActiveText(*m_frame).SetSelection(0, 4, true);
        Settle();
        QVERIFY2(Button(ID_EDIT_COPY)->isEnabled(), "Copy stays greyed over a selection");
        QVERIFY(Button(ID_EDIT_CUT)->isEnabled());
    }

    void viewItemsToggleTheirBarsWithACheckMark_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("withDocument");
        QTest::newRow("Toolbar, menu 2") << int(ID_VIEW_TOOLBAR) << false;
        QTest::newRow("Status Bar, menu 2") << int(ID_VIEW_STATUS_BAR) << false;
        QTest::newRow("Toolbar, menu 3") << int(ID_VIEW_TOOLBAR) << true;
        QTest::newRow("Status Bar, menu 3") << int(ID_VIEW_STATUS_BAR) << true;
    }
    void viewItemsToggleTheirBarsWithACheckMark() {
        QFETCH(int, command);
        QFETCH(bool, withDocument);
        if (withDocument) {
            QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
            Settle();
        }
        // The casts give both branches one type; pointers to two different widget classes have no
        // common type of their own.
        QWidget* bar = command == ID_VIEW_TOOLBAR ? static_cast<QWidget*>(&m_frame->ToolBar())
                                                  : static_cast<QWidget*>(&m_frame->StatusBar());
        // Looked up only after the optional document is open, so that the menu and item come from
        // the bar as it stands then.
        QMenu* view = FindBarMenu(*m_frame, "&View");
        QVERIFY(view);
        QAction* item = FindItem(*m_frame, std::uint16_t(command));
        // FindItem searches all menus and submenus, so this makes sure that the item sits directly
        // in View.
        QVERIFY(item && view->actions().contains(item));

        // Each pass checks the state and then toggles it. The bar starts shown, so the three
        // triggers hide it, show it and hide it again, which is why it must be hidden after the
        // loop.
        for (const bool visible : {true, false, true}) {
            // The menu is never really opened, so the signal is sent by hand to make the items
            // pull their states.
            emit view->aboutToShow();
            QCOMPARE(bar->isVisible(), visible);
            QVERIFY(item->isCheckable());
            QCOMPARE(item->isChecked(), visible);
            QVERIFY(item->isEnabled());
            if (visible) QVERIFY(m_frame->Route().Query(std::uint16_t(command)).checked);
            item->trigger();
            Settle();
        }
        QVERIFY(!bar->isVisible());
        // The other bar is not touched.
        QWidget* other = command == ID_VIEW_TOOLBAR ? static_cast<QWidget*>(&m_frame->StatusBar())
                                                    : static_cast<QWidget*>(&m_frame->ToolBar());
        QVERIFY(other->isVisible());
    }

    // The status bar: the message pane first, taking all the width the indicators leave, then one
    // pane for each lock, left to right, wide enough for its text and empty while its lock is off
    // (the offscreen platform reports no lock on).
    void statusBarHasTheMessagePaneThenTheLockIndicators() {
        const std::pair<Indicator, QString> indicators[] = {
            {Indicator::Caps, "CAP"}, {Indicator::Num, "NUM"}, {Indicator::Scroll, "SCRL"}};
        QLabel& message = m_frame->MessagePane();
        QCOMPARE(message.parentWidget(), &m_frame->StatusBar());
        int right = message.geometry().right();
        QList<int> widths;
        for (const auto& [which, text] : indicators) {
            const QLabel& pane = m_frame->IndicatorPane(which);
            QCOMPARE(pane.parentWidget(), &m_frame->StatusBar());
            // QRect::right() is the last column inside the rectangle, so a left edge greater than
            // it means that the panes do not overlap. Both are in status bar coordinates, as the
            // parent checks establish.
            QVERIFY2(pane.geometry().left() > right, qPrintable(text));
            right = pane.geometry().right();
            QVERIFY2(pane.text().isEmpty(), qPrintable(text));
            // The pane is empty now, so its width must already be reserved for the text it shows
            // when its lock is on.
            QVERIFY2(pane.contentsRect().width() >= pane.fontMetrics().horizontalAdvance(text),
                     qPrintable(text));
            widths << pane.width();
        }
        const int messageWidth = message.width();
        m_frame->resize(m_frame->width() + 200, m_frame->height());
        Settle();
        // The new layout may take several event rounds, so the comparison is retried. The message
        // pane must take the whole gain: 500 wide before means 700 after, with the indicators
        // keeping their widths.
        QTRY_COMPARE(message.width(), messageWidth + 200);
        for (int i = 0; i < 3; ++i) QCOMPARE(m_frame->IndicatorPane(indicators[i].first).width(), widths[i]);
    }

private:
    // Gives nullptr for a command without a button. The tests use the result unchecked, so pass
    // only commands that are on the toolbar.
    QAction* Button(std::uint16_t command) const {
        for (QAction* action : m_frame->ToolBar().actions())
            if (CommandOf(action) == command) return action;
        return nullptr;
    }
};

// Supplies a main that creates the QApplication and runs the private slots as tests, once per row
// where a matching _data slot exists.
QTEST_MAIN(BarsTest)
#include "BarsTest.moc"
