// Start-up benchmark child: a bare QMainWindow program, the yardstick for Orvane's start-up.
#include <QApplication>
#include <QMainWindow>

#include "bench/BenchApplication.h"
#include "bench/StartupReport.h"

int main(int argc, char** argv) {
    orvane::bench::BenchApplication qapp(argc, argv);
    qapp.WatchPaintsOfClass("QMainWindow");
    QMainWindow window;
    window.setWindowTitle("Bare");
    window.show();
    const bool painted = orvane::bench::WaitForFirstExposedPaint(qapp);
    orvane::bench::PrintStartupReport(qapp);
    return painted ? 0 : 2;
}
