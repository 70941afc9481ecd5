// The desktop's default web browser: found through the desktop's settings, checked, and started.
#include "app/qt/DesktopUrlOpener.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <array>

#include "framework/ApplicationDirectories.h"

namespace orvane {
namespace {

// The desktop's own answers to "which application is the web browser", in the order they are
// asked: its default web browser (what each desktop calls that), then the handler of https links.
// The handler of text/html files is never asked: on a desktop with an HTML editor it is that editor.
struct Query {
    const char* program;
    std::array<const char*, 3> arguments;
};
constexpr Query kQueries[] = {
    {"xdg-settings", {"get", "default-web-browser", nullptr}},
    {"xdg-mime", {"query", "default", "x-scheme-handler/https"}},
};
constexpr std::size_t kQueryCount = std::size(kQueries);

QString Decoded(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

QString ExecutablePath(const QString& program) {
    if (program.contains('/')) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

bool IsThisProgram(const QString& executable) {
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    return !own.isEmpty() && QFileInfo(executable).canonicalFilePath() == own;
}

// Starts the browser of entry `id` on url; false when the entry is missing, is not a web browser,
// is this program's own, or its program could not be started.
bool StartBrowser(const QString& id, const QUrl& url) {
    if (id == QGuiApplication::desktopFileName() + ".desktop") return false;
    const auto found = ApplicationDirectories::FromEnvironment().Load(QFile::encodeName(id).toStdString());
    if (!found || !found->entry.IsWebBrowser()) return false;
    const std::string tryExec = found->entry.Value("TryExec");
    if (!tryExec.empty() && ExecutablePath(Decoded(tryExec)).isEmpty()) return false;
    const std::vector<std::string> command =
        found->entry.Command(url.toEncoded(QUrl::FullyEncoded).toStdString(),
                             QFile::encodeName(url.toLocalFile()).toStdString(), found->path);
    if (command.empty()) return false;
    const QString program = ExecutablePath(Decoded(command.front()));
    if (program.isEmpty() || IsThisProgram(program)) return false;
    QStringList arguments;
    for (std::size_t i = 1; i < command.size(); ++i) arguments << Decoded(command[i]);
    // Started on its own, with no shell between: nothing in the URL or the entry is read as a
    // command. Its output is not the program's.
    QProcess browser;
    browser.setProgram(program);
    browser.setArguments(arguments);
    browser.setStandardInputFile(QProcess::nullDevice());
    browser.setStandardOutputFile(QProcess::nullDevice());
    browser.setStandardErrorFile(QProcess::nullDevice());
    return browser.startDetached();
}

}  // namespace

struct DesktopUrlOpener::Request {
    QUrl url;
    std::function<void()> failed;
    QStringList tried;  // the ids already answered, each tried once
};

DesktopUrlOpener::~DesktopUrlOpener() {
    for (const QPointer<QProcess>& process : m_queries) {
        if (!process) continue;
        process->disconnect();
        process->kill();
        process->waitForFinished(1000);
        delete process.data();
    }
}

void DesktopUrlOpener::Open(const QUrl& url, std::function<void()> failed) {
    Ask(std::make_shared<Request>(Request{url, std::move(failed), {}}), 0);
}

void DesktopUrlOpener::Ask(std::shared_ptr<Request> request, std::size_t query) {
    QString program;
    while (query < kQueryCount && (program = ExecutablePath(kQueries[query].program)).isEmpty()) ++query;
    if (query == kQueryCount) {
        request->failed();
        return;
    }
    QStringList arguments;
    for (const char* argument : kQueries[query].arguments)
        if (argument) arguments << argument;
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    m_queries.removeAll(nullptr);
    m_queries.push_back(process);
    QObject::connect(process, &QProcess::finished, process,
                     [this, process, request, query](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         const bool answered = status == QProcess::NormalExit && code == 0;
                         const QByteArray out = answered ? process->readAllStandardOutput() : QByteArray();
                         Answered(request, query, QFile::decodeName(out.split('\n').first().trimmed()));
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [this, process, request, query](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         process->deleteLater();
                         Answered(request, query, QString());
                     });
    process->start();
}

void DesktopUrlOpener::Answered(std::shared_ptr<Request> request, std::size_t query, const QString& id) {
    if (!id.isEmpty() && !request->tried.contains(id)) {
        request->tried << id;
        if (StartBrowser(id, request->url)) return;
    }
    Ask(std::move(request), query + 1);
}

}  // namespace orvane
