// The prompts of the document windows' system menus, brought to the main window's message pane.
#pragma once

#include <QObject>

class QMdiSubWindow;
class QMenu;
class QWidget;

namespace orvane {

// A menu shows the prompt of its highlighted item by sending it to the widget that opened the
// menu, and from there up to the main window. A document window's system menu is opened by no
// widget (from the window's title icon, or from the icon a maximized window leaves in the menu
// bar), so its prompts go to the menu itself, a window of its own, and stop there. This object
// watches those menus and hands each prompt to the main window, and the idle text back once the
// menu has closed. It is a child of the main window, which it sends the prompts to.
class SystemMenuPrompts : public QObject {
    Q_OBJECT
public:
    explicit SystemMenuPrompts(QWidget& frame);

    // Watches the system menu of this document window; watching it again changes nothing.
    void Watch(QMdiSubWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MenuHidden();

    QWidget& m_frame;
};

}  // namespace orvane
