// The main window's own keys, outside the accelerator table: the document windows and the menu bar.
#pragma once

class CMainFrame;
class QEvent;
class QObject;

namespace orvane {

// Ctrl+F6 and Ctrl+Shift+F6 activate the next and the previous document window (in the order of
// the Window menu's list, round), Ctrl+F4 asks the active one to close as its close box does (so
// unsaved changes are asked about), and F10, or Alt pressed and released with nothing in between,
// puts the keyboard on the menu bar's first menu, or takes it off again. None of these is a key of
// the accelerator table, and none runs a command. The accelerator filter hands it the events it
// sees; the frame outlives it.
class MdiKeys {
public:
    explicit MdiKeys(CMainFrame& frame);

    // Any event of the application: true when it was one of these keys for the main window and is
    // consumed. Other keys and the mouse only end a lone Alt.
    bool Filter(QObject* watched, QEvent* event);

private:
    void ToggleMenuBar();

    CMainFrame& m_frame;
    bool m_altAlone = false;    // Alt is down and nothing else happened since it went down
    bool m_showingAlt = false;  // the menu bar is being shown an Alt of ours
};

}  // namespace orvane
