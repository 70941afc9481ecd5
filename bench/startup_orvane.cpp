// Start-up benchmark child: Orvane's own start (as app/main.cpp) up to the first painted main window.
#include <QApplication>

#include "app/QuenApp.h"
#include "bench/BenchApplication.h"
#include "bench/StartupReport.h"

int main(int argc, char** argv) {
    orvane::bench::BenchApplication qapp(argc, argv);
    qapp.WatchPaintsOfClass("CMainFrame");
    QApplication::setApplicationName("Orvane");
    QApplication::setOrganizationName("Orvane");
    QApplication::setDesktopFileName("orvane");

    CQuenApp app("");
    if (!app.InitInstance()) return app.ExitInstance();
    const bool painted = orvane::bench::WaitForFirstExposedPaint(qapp);
    orvane::bench::PrintStartupReport(qapp);
    const int code = app.ExitInstance();
    return painted ? code : 2;
}
