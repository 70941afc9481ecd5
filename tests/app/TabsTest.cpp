// Tests of the document windows shown as tabs: switching to tabs and back, the tabs' titles and
// tooltips, closing a tab, the frame's keys and the Window menu, and the setting kept between runs.
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include "framework/Settings.h"
#include "resources/CommandIds.h"
#include "resources/SettingsTable.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

QTabBar* TabBarOf(CMainFrame& frame) {
    if (frame.MdiArea().viewMode() != QMdiArea::TabbedView) return nullptr;
    return frame.MdiArea().findChild<QTabBar*>();
}

QStringList TabTexts(CMainFrame& frame) {
    QStringList texts;
    if (QTabBar* bar = TabBarOf(frame))
        for (int i = 0; i < bar->count(); ++i) texts << bar->tabText(i);
    return texts;
}

QStringList WindowTitles(CMainFrame& frame) {
    QStringList titles;
    for (QMdiSubWindow* window : frame.MdiArea().subWindowList()) titles << window->windowTitle();
    return titles;
}

// The captions of the Window menu's list of windows, as it shows when the menu opens.
QStringList WindowMenuList(CMainFrame& frame) {
    QMenu* menu = FindBarMenu(frame, "&Window");
    if (!menu) return {};
    emit menu->aboutToShow();
    QStringList list;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && CommandOf(action) == 0) list << action->text();
    return list;
}

}  // namespace

class TabsTest : public FreshProfileTestCase {
    Q_OBJECT
private slots:
    void init() {
        FreshProfileTestCase::init();
        QVERIFY(Start());
    }

    // Tabs and back keep every window with its text and the active one; a window that was
    // maximized before the tabs is maximized again after them, one that was not is not.
    void switchingKeepsWindowsTextsAndTheActiveOne_data() {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("maximized windows") << true;
        QTest::newRow("overlapping windows") << false;
    }
    void switchingKeepsWindowsTextsAndTheActiveOne() {
        QFETCH(bool, maximized);
        for (const char* text : {"one", "two", "three"}) QVERIFY(NewDocumentHolding(*m_frame, text));
        QMdiArea& area = m_frame->MdiArea();
        if (!maximized) area.activeSubWindow()->showNormal();
        area.setActiveSubWindow(area.subWindowList()[1]);
        Settle();
        const QList<QMdiSubWindow*> windows = area.subWindowList();
        const QString windowsTitle = m_frame->windowTitle();

        QVERIFY(m_frame->RunCommand(ID_VIEW_TABBED_WINDOWS));
        Settle();
        QCOMPARE(area.viewMode(), QMdiArea::TabbedView);
        QVERIFY(area.tabsClosable());
        QVERIFY(area.tabsMovable());
        QCOMPARE(TabTexts(*m_frame), (QStringList{"Untitled1", "Untitled2", "Untitled3"}));
        QCOMPARE(TabBarOf(*m_frame)->currentIndex(), 1);
        QCOMPARE(area.subWindowList(), windows);
        QCOMPARE(area.activeSubWindow(), windows[1]);
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("two"));
        QVERIFY(m_frame->windowTitle().endsWith("Untitled2"));
        PullMenuStates(*m_frame);
        QVERIFY(FindItem(*m_frame, ID_VIEW_TABBED_WINDOWS)->isChecked());

        QVERIFY(m_frame->RunCommand(ID_VIEW_TABBED_WINDOWS));
        Settle();
        QCOMPARE(area.viewMode(), QMdiArea::SubWindowView);
        QCOMPARE(area.subWindowList(), windows);
        QCOMPARE(area.activeSubWindow(), windows[1]);
        QCOMPARE(area.activeSubWindow()->isMaximized(), maximized);
        QCOMPARE(m_frame->windowTitle(), windowsTitle);
        QStringList texts;
        for (DocumentWindow* window : m_app->Documents().Windows())
            texts << QString::fromStdString(window->View().GetTextModel().GetText());
        QCOMPARE(texts, (QStringList{"one", "two", "three"}));
        QVERIFY(QApplication::focusWidget() == &EditControlOf(*m_frame->ActiveDocumentWindow()));
    }

    // The setting is kept in the profile and applies from the start: the first window is a tab.
    void theSettingIsRemembered() {
        QVERIFY(m_frame->RunCommand(ID_VIEW_TABBED_WINDOWS));
        Settle();
        QVERIFY(ReadAll(m_ini).contains("TabbedWindows=1"));
        StopApp(m_app);
        QVERIFY(Start());
        QCOMPARE(m_frame->MdiArea().viewMode(), QMdiArea::TabbedView);
        QVERIFY(NewDocumentHolding(*m_frame, "x"));
        QCOMPARE(TabTexts(*m_frame), QStringList{"Untitled1"});
    }

    // A tab shows its window's title, follows it when Save As gives the document a name, and its
    // tooltip is the window's, as it is when the tooltip shows.
    void tabsFollowTitlesAndShowTheWindowsTooltip() {
        SetTabs(true);
        QVERIFY(NewDocumentHolding(*m_frame, "<P>"));
        QVERIFY(NewDocumentHolding(*m_frame, "kept"));
        QCOMPARE(TabTexts(*m_frame), (QStringList{"Untitled1", "Untitled2"}));
        ModalDriver driver([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) return modal->close(), void();
            dialog->setDirectory(m_dir.path());
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            name->setText("saved & named.htm");
            QTest::keyClick(name, Qt::Key_Return);
        });
        QVERIFY(m_frame->RunCommand(ID_FILE_SAVE_AS));
        Settle();
        QCOMPARE(TabTexts(*m_frame), (QStringList{"Untitled1", "saved & named.htm"}));
        QVERIFY(m_frame->windowTitle().endsWith("saved & named.htm"));

        QTabBar* bar = TabBarOf(*m_frame);
        const std::vector<DocumentWindow*> windows = m_app->Documents().Windows();
        for (int i = 0; i < 2; ++i) {
            QToolTip::hideText();
            const QPoint at = bar->tabRect(i).center();
            QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
            QCoreApplication::sendEvent(bar, &help);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), windows[static_cast<std::size_t>(i)]->ToolTipText());
        }
        QVERIFY(QToolTip::text().startsWith(m_dir.filePath("saved & named.htm")));
        QToolTip::hideText();
    }

    // The close button of a tab asks about unsaved changes as the window's close box does: Cancel
    // keeps the tab, No closes it.
    void closingATabAsksSaveChanges() {
        SetTabs(true);
        QVERIFY(NewDocumentHolding(*m_frame, "a"));
        QVERIFY(NewDocumentHolding(*m_frame, "b"));
        ActiveText(*m_frame).ReplaceSelection("changed ");
        QTabBar* bar = TabBarOf(*m_frame);
        auto clickClose = [&](int index) {
            QWidget* button = bar->tabButton(index, QTabBar::RightSide);
            if (!button) button = bar->tabButton(index, QTabBar::LeftSide);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
            Settle();
        };
        {
            MessageBoxes boxes([](const QMessageBox&) { return QMessageBox::Cancel; });
            clickClose(1);
            QCOMPARE(boxes.texts, QStringList{"Save Changes to Untitled2?"});
        }
        QCOMPARE(TabTexts(*m_frame), (QStringList{"Untitled1", "Untitled2"}));
        {
            MessageBoxes boxes([](const QMessageBox&) { return QMessageBox::No; });
            clickClose(1);
            QCOMPARE(boxes.texts, QStringList{"Save Changes to Untitled2?"});
        }
        QCOMPARE(TabTexts(*m_frame), QStringList{"Untitled1"});
        QCOMPARE(m_app->Documents().Windows().size(), std::size_t(1));
    }

    // Ctrl+F6 goes round the tabs in their order, a moved tab included, as the Window menu lists
    // them; Ctrl+F4 closes the active tab; the Window menu's list activates a tab. Cascade, Tile and
    // Arrange Icons have nothing to lay out and are greyed, and come back with the windows.
    void keysAndTheWindowMenuWorkOnTabs() {
        SetTabs(true);
        for (const char* text : {"1", "2", "3"}) QVERIFY(NewDocumentHolding(*m_frame, text));
        QTabBar* bar = TabBarOf(*m_frame);
        bar->moveTab(0, 2);
        Settle();
        QCOMPARE(TabTexts(*m_frame), (QStringList{"Untitled2", "Untitled3", "Untitled1"}));
        QCOMPARE(WindowTitles(*m_frame), TabTexts(*m_frame));
        QCOMPARE(WindowMenuList(*m_frame), (QStringList{"&1 Untitled2", "&2 Untitled3", "&3 Untitled1"}));
        QCOMPARE(bar->currentIndex(), 1);

        QStringList active;
        for (int i = 0; i < 3; ++i) {
            PressKey(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
            Settle();
            active << m_frame->ActiveDocumentWindow()->windowTitle();
            QCOMPARE(bar->tabText(bar->currentIndex()), active.back());
        }
        QCOMPARE(active, (QStringList{"Untitled1", "Untitled2", "Untitled3"}));

        QMenu* windowMenu = FindBarMenu(*m_frame, "&Window");
        emit windowMenu->aboutToShow();
        for (QAction* action : windowMenu->actions())
            if (action->text() == "&1 Untitled2") action->trigger();
        Settle();
        QCOMPARE(bar->tabText(bar->currentIndex()), QString("Untitled2"));

        PressKey(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        Settle();
        QCOMPARE(TabTexts(*m_frame), (QStringList{"Untitled3", "Untitled1"}));

        PullMenuStates(*m_frame);
        for (std::uint16_t id : {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE})
            QVERIFY(!FindItem(*m_frame, id)->isEnabled());
        SetTabs(false);
        PullMenuStates(*m_frame);
        for (std::uint16_t id : {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE})
            QVERIFY(FindItem(*m_frame, id)->isEnabled());
    }

private:
    void SetTabs(bool on) {
        m_app->GetSettings().SetValue(settings::kTabbedWindows, on);
        Settle();
        QCOMPARE(m_frame->MdiArea().viewMode(), on ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
    }
};

QTEST_MAIN(TabsTest)
#include "TabsTest.moc"
