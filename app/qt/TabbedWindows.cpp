// The document windows as tabs: the view mode of the MDI area and the tooltips of its tab bar.
#include "app/qt/TabbedWindows.h"

#include <QHelpEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QToolTip>

#include "editor/qt/DocumentWindow.h"
#include "framework/Settings.h"
#include "resources/SettingsTable.h"

namespace orvane {

TabbedWindows::TabbedWindows(QMdiArea& area, const Settings& settings) : m_area(area), m_settings(settings) {
    m_observer = m_settings.AddObserver([this](const SettingDeclaration& changed) {
        if (&changed == &settings::kTabbedWindows) Apply();
    });
    Apply();
}

TabbedWindows::~TabbedWindows() {
    m_settings.RemoveObserver(m_observer);
}

QTabBar* TabbedWindows::TabBar() const {
    return m_area.viewMode() == QMdiArea::TabbedView ? m_tabBar.data() : nullptr;
}

void TabbedWindows::Apply() {
    const bool tabbed = m_settings.IsOn(settings::kTabbedWindows);
    if (tabbed == (m_area.viewMode() == QMdiArea::TabbedView)) return;
    QMdiSubWindow* active = m_area.activeSubWindow();
    if (tabbed) {
        if (active) m_maximizedBefore = active->isMaximized();
        m_area.setViewMode(QMdiArea::TabbedView);
        m_area.setDocumentMode(true);
        m_area.setTabsClosable(true);
        m_area.setTabsMovable(true);
        // The area makes a new tab bar each time it turns to tabs.
        m_tabBar = m_area.findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
        if (m_tabBar) m_tabBar->installEventFilter(this);
    } else {
        // The area deletes its tab bar when it leaves its tabs: no filter stays on a bar that is
        // being destroyed (it is no QTabBar any more by then). The area shows every window
        // restored when it leaves its tabs.
        if (m_tabBar) m_tabBar->removeEventFilter(this);
        m_tabBar = nullptr;
        m_area.setViewMode(QMdiArea::SubWindowView);
        if (active && m_maximizedBefore) active->showMaximized();
    }
    if (active) {
        m_area.setActiveSubWindow(active);
        if (auto* document = qobject_cast<DocumentWindow*>(active)) document->FocusText();
    }
}

// A tab's tooltip is its window's, as it is at the moment it shows: the file, its encoding and its
// line endings can change while the tab stays.
bool TabbedWindows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || watched != m_tabBar) return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int index = m_tabBar->tabAt(help->pos());
    // The area keeps its windows in the order of their tabs, a moved tab included.
    const QList<QMdiSubWindow*> windows = m_area.subWindowList();
    auto* window =
        index >= 0 && index < windows.size() ? qobject_cast<DocumentWindow*>(windows[index]) : nullptr;
    if (!window) return QObject::eventFilter(watched, event);
    QToolTip::showText(help->globalPos(), window->ToolTipText(), m_tabBar, m_tabBar->tabRect(index));
    return true;
}

}  // namespace orvane
