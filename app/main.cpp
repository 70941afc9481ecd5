// SPDX-License-Identifier: GPL-3.0-or-later
// Orvane's entry point: the application object does the rest.
#include <QApplication>
#include <string>

#include "app/QuenApp.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Orvane");
    QApplication::setOrganizationName("Orvane");
    QApplication::setDesktopFileName("orvane");

    // The whole command line is one file name: the arguments joined by single blanks.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }

    CQuenApp app(std::move(commandLine));
    if (!app.InitInstance()) return app.ExitInstance();
    QApplication::exec();
    return app.ExitInstance();
}
