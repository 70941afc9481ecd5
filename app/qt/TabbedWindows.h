// The main window's document windows shown as tabs, while the setting for it is on.
#pragma once

#include <QObject>
#include <QPointer>

class QMdiArea;
class QTabBar;

namespace orvane {

class Settings;

// Follows the Tabbed Windows setting at once: on, the MDI area shows its document windows as tabs
// (closable, movable, each with its window's title and, on hover, the window's tooltip); off, as
// overlapping windows again, the active one maximized when it was before the tabs. Turning it
// either way keeps every window, its text and which one is active. The application object owns
// it; the area and the settings outlive it.
class TabbedWindows : public QObject {
    Q_OBJECT
public:
    TabbedWindows(QMdiArea& area, const Settings& settings);
    ~TabbedWindows() override;

    // The tab bar while the windows show as tabs, else null.
    QTabBar* TabBar() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    QMdiArea& m_area;
    const Settings& m_settings;
    int m_observer = 0;
    QPointer<QTabBar> m_tabBar;
    // The windows showed maximized when the tabs took over: they do again when the tabs go. A
    // first window opens maximized, so with no windows yet they count as maximized.
    bool m_maximizedBefore = true;
};

}  // namespace orvane
