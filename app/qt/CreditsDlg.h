// The start-up credits box: the program's icon beside its name, copyright, contacts and credits.
#pragma once

#include "dialogs/qt/DialogWindow.h"

// Built on the caller's stack over its owner (the main window), over which it is centred, and run
// with exec(). It has no caption: OK, which has the focus, Enter or Escape close it. It holds no
// data of its own.
class CCreditsDlg : public orvane::DialogWindow {
    Q_OBJECT
public:
    explicit CCreditsDlg(QWidget* owner = nullptr);
};
