// The desktop's default web browser, found and started to open a URL, and the news when there is none.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "app/qt/UrlOpener.h"

class QProcess;

namespace orvane {

// Made and owned by the application object when it is given no other opener. The browser is the
// one the desktop names its default web browser, and after it the handler of https links; an
// entry that is not a web browser (an HTML editor, this program) is passed over, never started.
// Owns the look-ups (short-lived queries of the desktop's settings) still running; they end with
// this. A browser it started is on its own and goes on.
class DesktopUrlOpener : public UrlOpener {
public:
    DesktopUrlOpener() = default;
    ~DesktopUrlOpener() override;
    DesktopUrlOpener(const DesktopUrlOpener&) = delete;
    DesktopUrlOpener& operator=(const DesktopUrlOpener&) = delete;

    void Open(const QUrl& url, std::function<void()> failed) override;

private:
    struct Request;
    // Runs the look-ups from `query` on until one names a browser that starts.
    void Ask(std::shared_ptr<Request> request, std::size_t query);
    // The answer of a look-up: the desktop file id it names.
    void Answered(std::shared_ptr<Request> request, std::size_t query, const QString& id);

    QList<QPointer<QProcess>> m_queries;  // look-ups still running
};

}  // namespace orvane
