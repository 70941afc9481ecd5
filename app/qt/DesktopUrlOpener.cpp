// The desktop's own way of opening a URL in its web browser.
#include "app/qt/DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace orvane {

DesktopUrlOpener::~DesktopUrlOpener() {
    // Only the shell that waits for an opener ends here: the opener, and a browser it runs, go on.
    for (const QPointer<QProcess>& process : m_openers) {
        if (!process) continue;
        process->disconnect();
        process->kill();
        process->waitForFinished(1000);
        delete process.data();
    }
}

void DesktopUrlOpener::Open(const QUrl& url, std::function<void()> failed) {
    // Qt starts xdg-open and counts that as success, so on a desktop with no browser at all the
    // user would see nothing. A shell that waits for xdg-open brings its status back instead: not
    // zero when it found no way to open the file or the way it found failed. The shell is the only
    // child of this program, so ending the program ends the wait, never xdg-open or its browser.
    const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
    if (xdgOpen.isEmpty()) {
        if (!QDesktopServices::openUrl(url)) failed();
        return;
    }
    auto* process = new QProcess;
    process->setProgram("/bin/sh");
    process->setArguments({"-c", "\"$0\" \"$1\" </dev/null >/dev/null 2>&1 & wait $!", xdgOpen,
                           url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    m_openers.removeAll(nullptr);
    m_openers.push_back(process);
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status == QProcess::NormalExit && code != 0) failed();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         process->deleteLater();
                         failed();
                     });
    process->start();
}

}  // namespace orvane
