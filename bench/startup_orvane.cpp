// Start-up benchmark child: Orvane's own start (as app/qt/main.cpp) up to the first painted credits
// box. Start-up shows the main window, paints it, then shows the credits box over it, so the box
// on screen is the end of the start as the user sees it.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/qt/QuenApp.h"
#include "bench/BenchApplication.h"
#include "bench/StartupReport.h"

int main(int argc, char** argv) {
    orvane::bench::BenchApplication qapp(argc, argv);
    qapp.WatchPaintsOfClass("CCreditsDlg");
    CQuenApp::SetIdentity();

    CQuenApp app(std::string{});
    // The credits box holds start-up until it is closed: close it once it has been painted on screen.
    QTimer closer;
    closer.setInterval(2);
    QObject::connect(&closer, &QTimer::timeout, [&qapp] {
        if (qapp.ExposedPaintsOfClass().count == 0 || qapp.ExposuresHandledOfClass().count == 0) return;
        if (QWidget* credits = QApplication::activeModalWidget()) credits->close();
    });
    closer.start();
    if (!app.InitInstance()) return app.ExitInstance();
    closer.stop();
    const bool painted = qapp.ExposedPaintsOfClass().count > 0;
    orvane::bench::PrintStartupReport(qapp);
    const int code = app.ExitInstance();
    return painted ? code : 2;
}
