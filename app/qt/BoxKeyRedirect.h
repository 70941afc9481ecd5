// Keys typed for a box over the main window before the box has the keyboard go to the box.
#pragma once

#include <QPointer>

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace orvane {

// The window system sends a key to the window that had the keyboard when the key was typed. Keys
// typed while the program was busy opening a box, or before the window manager gave the new box
// the keyboard, therefore reach the main window, and would act on the document behind the box
// (Ctrl+F and then Ctrl+A and a word, typed ahead, would replace the whole text). From the moment
// a box (a dialog window of the main window, modal or not) shows while the main window has the
// keyboard, keys for the main window go to the box's focus widget instead, until the box takes the
// keyboard, hides, or the main window is clicked or activated again. A modal box gets only those
// that slipped past Qt's blocking of the windows behind it. The accelerator filter shows it every
// event and hands it the keys for the main window first; the main window outlives it.
class BoxKeyRedirect {
public:
    explicit BoxKeyRedirect(QWidget& mainWindow) : m_main(mainWindow) {}

    // Any event of the application: boxes showing, hiding or taking the keyboard, clicks.
    void Observe(QObject* watched, QEvent* event);
    // A key for the main window: true when a box is waiting for the keyboard and was sent it.
    bool Redirect(QKeyEvent& key);

private:
    bool IsBox(const QWidget& widget) const;

    QWidget& m_main;
    QPointer<QWidget> m_box;  // the box that has not yet taken the keyboard
};

}  // namespace orvane
