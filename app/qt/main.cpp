// SPDX-License-Identifier: GPL-3.0-or-later
// Orvane's entry point: the application object does the rest.
#include <QApplication>
#include <string>

#include "app/qt/QuenApp.h"

int main(int argc, char** argv) {
    // The whole command line is one file name, so none of it goes to Qt as an option: Qt's
    // settings come from the environment (QT_QPA_PLATFORM, DISPLAY, QT_STYLE_OVERRIDE, ...).
    std::string commandLine = CQuenApp::CommandLineOf(argc, argv);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication qapp(qtArgc, qtArgv);
    CQuenApp::SetIdentity();

    // The desktop gives a program on Linux no start-up show command: it starts normal.
    CQuenApp app(std::move(commandLine), orvane::SW_SHOWNORMAL);
    if (!app.InitInstance()) return app.ExitInstance();
    QApplication::exec();
    return app.ExitInstance();
}
