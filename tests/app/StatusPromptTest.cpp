// Tests of the message pane: the prompt of the highlighted menu item, an empty pane for items without one,
// the idle text after.
#include <QLabel>
#include <QtTest>

#include "resources/CommandIds.h"
#include "resources/Strings.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

QString IdleText() {
    return QString::fromUtf8(FindString(IDS_IDLEMESSAGE));
}

}  // namespace

class StatusPromptTest : public AppTestCase {
    Q_OBJECT
private slots:
    void idleTextAtStart() {
        QCOMPARE(IdleText(), QString("Copyright (C) 2026 The Orvane developers"));
        QCOMPARE(m_frame->MessagePane().text(), IdleText());
    }

    void highlightedItemShowsItsPrompt_data() {
        QTest::addColumn<bool>("withDocument");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("byMouse");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("Style > Center")
            << true << "St&yle" << int(ID_CENTER) << false << "Define a centered area";
        QTest::newRow("Style > Center by the mouse")
            << true << "St&yle" << int(ID_CENTER) << true << "Define a centered area";
        QTest::newRow("Font > Bold has none") << true << "&Font" << int(ID_BOLD) << false << "";
        QTest::newRow("Font > Italic has none by the mouse")
            << true << "&Font" << int(ID_ITALIC) << true << "";
        QTest::newRow("File > New in menu 3")
            << true << "&File" << int(ID_FILE_NEW) << false << "Create a new HTML decument";
        QTest::newRow("File > Exit in menu 2")
            << false << "&File" << int(ID_APP_EXIT) << false << "Quit Orvane";
        QTest::newRow("View > Toolbar in menu 2")
            << false << "&View" << int(ID_VIEW_TOOLBAR) << true << "Show or hide the toolbar";
    }
    void highlightedItemShowsItsPrompt() {
        QFETCH(bool, withDocument);
        QFETCH(QString, menu);
        QFETCH(int, command);
        QFETCH(bool, byMouse);
        QFETCH(QString, prompt);
        if (withDocument) {
            QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
            Settle();
        }
        QMenu* opened = FindBarMenu(*m_frame, menu);
        QVERIFY(opened);
        QAction* item = FindItem(*m_frame, std::uint16_t(command));
        QVERIFY(item);

        // Open the menu from the bar, as a click on its title does, then highlight the item.
        m_frame->menuBar()->setActiveAction(opened->menuAction());
        QTRY_VERIFY(opened->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), opened);
        HighlightAndClose(opened, item, byMouse, prompt);
    }

    // Moving from an item with a prompt to one without empties the pane while the menu is open.
    void promptlessItemEmptiesThePaneAfterAPrompt() {
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QMenu* style = FindBarMenu(*m_frame, "St&yle");
        m_frame->menuBar()->setActiveAction(style->menuAction());
        QTRY_VERIFY(style->isVisible());
        style->setActiveAction(FindItem(*m_frame, ID_CENTER));
        QTRY_COMPARE(m_frame->MessagePane().text(), QString("Define a centered area"));
        style->setActiveAction(FindItem(*m_frame, ID_CITATION));  // "Citiation": no prompt
        QTRY_COMPARE(m_frame->MessagePane().text(), QString());
        style->hide();
        QTRY_COMPARE(m_frame->MessagePane().text(), IdleText());
    }

    // The system menu of a document window, maximized (its icon at the menu bar) or not (its
    // title icon), shows the prompts of the window commands as every other menu does, and the
    // idle text once it closes.
    void systemMenuItemShowsItsPrompt_data() {
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("byMouse");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("maximized: Restore")
            << true << "&Restore" << false << "Restore the window to normal size";
        QTest::newRow("maximized: Minimize by the mouse")
            << true << "Mi&nimize" << true << "Reduce the window to an icon";
        QTest::newRow("maximized: Close") << true << "&Close\tCtrl+F4" << false
                                          << "Close the active window and prompts to save the documents";
        QTest::newRow("normal: Next")
            << false << "Nex&t\tCtrl+F6" << false << "Switch to the next document window";
        QTest::newRow("normal: Move") << false << "&Move" << false << "Change the window position";
        QTest::newRow("normal: Size by the mouse") << false << "&Size" << true << "Change the window size";
        QTest::newRow("normal: Maximize")
            << false << "Ma&ximize" << false << "Enlarge the window to full size";
    }
    void systemMenuItemShowsItsPrompt() {
        QFETCH(bool, maximized);
        QFETCH(QString, item);
        QFETCH(bool, byMouse);
        QFETCH(QString, prompt);
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        DocumentWindow* window = m_frame->ActiveDocumentWindow();
        QVERIFY(window);
        if (maximized)
            window->showMaximized();
        else
            window->showNormal();
        Settle();
        QMenu* menu = window->systemMenu();
        QVERIFY(menu);
        QAction* action = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == item) action = a;
        QVERIFY2(action, qPrintable(item));
        QCOMPARE(action->statusTip(), prompt);

        window->showSystemMenu();
        QTRY_VERIFY(menu->isVisible());
        HighlightAndClose(menu, action, byMouse, prompt);
    }

private:
    // Highlights the item of the open menu, by the mouse or as the keys do, and sees its prompt in
    // the message pane; then closes the menu and sees the idle text come back.
    void HighlightAndClose(QMenu* menu, QAction* item, bool byMouse, const QString& prompt) {
        if (byMouse)
            QTest::mouseMove(menu, menu->actionGeometry(item).center());
        else
            menu->setActiveAction(item);
        QTRY_COMPARE(menu->activeAction(), item);
        QTRY_COMPARE(m_frame->MessagePane().text(), prompt);

        menu->hide();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(m_frame->MessagePane().text(), IdleText());
    }
};

QTEST_MAIN(StatusPromptTest)
#include "StatusPromptTest.moc"
