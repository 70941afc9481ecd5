// Start-up benchmark child: a bare QMainWindow program, the yardstick for Orvane's start-up. It is
// as large as Orvane's main window on a first start (three quarters of the screen, placed by the
// window manager): what it costs to show and paint a window of that size is Qt's and the X
// server's, not Orvane's.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#include "bench/BenchApplication.h"
#include "bench/StartupReport.h"

int main(int argc, char** argv) {
    orvane::bench::BenchApplication qapp(argc, argv);
    qapp.WatchPaintsOfClass("QMainWindow");
    QMainWindow window;
    window.setWindowTitle("Bare");
    if (const QScreen* screen = window.screen()) window.resize(screen->availableGeometry().size() * 3 / 4);
    window.show();
    const bool painted = orvane::bench::WaitForFirstExposedPaint(qapp);
    orvane::bench::PrintStartupReport(qapp);
    return painted ? 0 : 2;
}
