// The About box: the program's icon, name, version and copyright line, closed with OK.
#pragma once

#include "dialogs/qt/DialogWindow.h"

// Built on the caller's stack over its owner (the main window), over which it is centred, and run
// with exec(); OK has the focus, and Enter, Escape or OK close it. It holds no data of its own.
class CAboutDlg : public orvane::DialogWindow {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* owner = nullptr);
};
