// Tests of the Window menu: cascade, tile and arrange icons, and the list of open document windows.
#include <QMdiArea>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QtTest>

#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

class WindowMenuTest : public AppTestCase {
    Q_OBJECT
public:
    WindowMenuTest() : AppTestCase(2) {}

private slots:

    void cascadeOverlapsTheWindows() {
        QVERIFY(m_frame->RunCommand(ID_WINDOW_CASCADE));
        Settle();
        const auto windows = m_app->Documents().Windows();
        for (DocumentWindow* w : windows) QVERIFY(w->isVisible() && !w->isMaximized() && !w->isMinimized());
        const QRect a = windows[0]->geometry(), b = windows[1]->geometry();
        QVERIFY(a.topLeft() != b.topLeft());
        QVERIFY(a.intersects(b));
    }

    // A document window's system menu holds a classic MDI child's items: Close says Ctrl+F4 (and
    // takes no key of its own), Next on Ctrl+F6 goes to the next window, and nothing else is added.
    void systemMenuHasTheMdiChildItems() {
        const auto windows = m_app->Documents().Windows();
        m_frame->MdiArea().setActiveSubWindow(windows[0]);
        Settle();
        QStringList captions;
        QAction* next = nullptr;
        for (QAction* action : windows[0]->systemMenu()->actions()) {
            if (action->isSeparator()) continue;
            captions << action->text();
            QVERIFY2(action->shortcut().isEmpty() || !action->text().contains("Close"), "Close has a key");
            if (action->text().startsWith("Nex&t")) next = action;
        }
        QCOMPARE(captions, (QStringList{"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize",
                                        "&Close\tCtrl+F4", "Nex&t\tCtrl+F6"}));
        QVERIFY(next);
        next->trigger();
        Settle();
        QCOMPARE(m_frame->ActiveDocumentWindow(), windows[1]);
    }

    // Cascade gives every window room to edit in: three quarters of the area, from its top left,
    // each next window a title bar's height further right and down; the active window stays
    // active and on top, and a maximized one is restored first.
    void cascadeGivesEachWindowThreeQuartersOfTheArea() {
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        DocumentWindow* active = m_frame->ActiveDocumentWindow();
        QVERIFY(active->isMaximized());
        QVERIFY(m_frame->RunCommand(ID_WINDOW_CASCADE));
        Settle();
        const QSize area = m_frame->MdiArea().viewport()->size();
        const QSize size(area.width() * 3 / 4, area.height() * 3 / 4);
        const int step = TitleBarHeight(*active);
        QVERIFY(step > 0);
        const auto stacked = m_frame->MdiArea().subWindowList(QMdiArea::StackingOrder);
        QCOMPARE(stacked.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!stacked[i]->isMaximized());
            QCOMPARE(stacked[i]->geometry(), QRect(QPoint(i * step, i * step), size));
        }
        QCOMPARE(stacked.last(), active);
        QCOMPARE(m_frame->ActiveDocumentWindow(), active);
    }

    // A window opened beside windows that are not maximized gets the same size, at the first free
    // place of the cascade; one maximized at once comes back to that size when restored.
    void aNewWindowBesideRestoredOnesGetsTheCascadeSize() {
        QVERIFY(m_frame->RunCommand(ID_WINDOW_CASCADE));
        Settle();
        const QSize area = m_frame->MdiArea().viewport()->size();
        const QSize size(area.width() * 3 / 4, area.height() * 3 / 4);
        const int step = TitleBarHeight(*m_frame->ActiveDocumentWindow());
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        DocumentWindow* third = m_frame->ActiveDocumentWindow();
        QVERIFY(!third->isMaximized());
        QCOMPARE(third->geometry(), QRect(QPoint(2 * step, 2 * step), size));

        // The first window's place, freed, is the next new window's.
        m_app->Documents().Windows()[0]->CloseNow();
        Settle();
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QCOMPARE(m_frame->ActiveDocumentWindow()->geometry(), QRect(QPoint(0, 0), size));

        m_frame->ActiveDocumentWindow()->showMaximized();
        Settle();
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        DocumentWindow* maximized = m_frame->ActiveDocumentWindow();
        QVERIFY(maximized->isMaximized());
        maximized->showNormal();
        Settle();
        QCOMPARE(maximized->size(), size);
    }

    void tileSetsTheWindowsSideBySide() {
        QVERIFY(m_frame->RunCommand(ID_WINDOW_TILE_HORZ));
        Settle();
        const auto windows = m_app->Documents().Windows();
        const QRect area = m_frame->MdiArea().viewport()->rect();
        for (DocumentWindow* w : windows) {
            QVERIFY(w->isVisible() && !w->isMaximized());
            QVERIFY(area.contains(w->geometry()));
        }
        QVERIFY(!windows[0]->geometry().intersects(windows[1]->geometry()));
    }

    void arrangeIconsLinesUpTheMinimizedWindowsAtTheBottom() {
        QVERIFY(m_frame->RunCommand(ID_WINDOW_CASCADE));
        Settle();
        const auto windows = m_app->Documents().Windows();
        for (DocumentWindow* w : windows) w->showMinimized();
        Settle();
        for (DocumentWindow* w : windows) w->move(37, 41);  // both in one place
        QVERIFY(m_frame->RunCommand(ID_WINDOW_ARRANGE));
        Settle();
        const int bottom = m_frame->MdiArea().viewport()->height();
        for (DocumentWindow* w : windows) {
            QVERIFY(w->isMinimized());
            QCOMPARE(w->geometry().bottom() + 1, bottom);
        }
        QVERIFY(!windows[0]->geometry().intersects(windows[1]->geometry()));
    }

    // The open windows are listed after the arrangement commands, the active one checked.
    void listOfOpenWindowsChecksTheActiveOne() {
        QMenu* menu = FindBarMenu(*m_frame, "&Window");
        QVERIFY(menu);
        QCOMPARE(List(menu), (QStringList{"&1 Untitled1", "&2 Untitled2 *"}));

        Entry(menu, 0)->trigger();
        Settle();
        QCOMPARE(m_frame->ActiveDocumentWindow()->Document().GetTitle(), std::string("Untitled1"));
        QCOMPARE(List(menu), (QStringList{"&1 Untitled1 *", "&2 Untitled2"}));
        QCOMPARE(Entry(menu, 1)->statusTip(), QString("Activate this window"));

        QVERIFY(m_frame->RunCommand(ID_FILE_CLOSE));
        Settle();
        QCOMPARE(List(menu), (QStringList{"&1 Untitled2 *"}));
    }

    // The other windows' entries carry no mark at all, not even an empty check box.
    void onlyTheActiveWindowCarriesAMark() {
        QMenu* menu = FindBarMenu(*m_frame, "&Window");
        QVERIFY(menu);
        for (int active : {1, 0}) {
            if (active == 0) {
                Entry(menu, 0)->trigger();
                Settle();
            }
            List(menu);
            for (int i = 0; i < 2; ++i) {
                QCOMPARE(Entry(menu, i)->isCheckable(), i == active);
                QCOMPARE(Entry(menu, i)->isChecked(), i == active);
            }
        }
    }

private:
    static int TitleBarHeight(const QMdiSubWindow& window) {
        QStyleOptionTitleBar option;
        option.initFrom(&window);
        return window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window);
    }
    // The window list as the menu shows it on opening: captions, " *" after the checked one.
    static QStringList List(QMenu* menu) {
        emit menu->aboutToShow();
        QStringList list;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || CommandOf(action) != 0) continue;
            list << action->text() + (action->isChecked() ? " *" : "");
        }
        return list;
    }
    static QAction* Entry(QMenu* menu, int i) {
        QList<QAction*> entries;
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && CommandOf(action) == 0) entries << action;
        return entries.value(i);
    }
};

QTEST_MAIN(WindowMenuTest)
#include "WindowMenuTest.moc"
