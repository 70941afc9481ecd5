// The desktop's own way of opening a URL in its web browser, and of learning that none started.
#pragma once

#include <QList>
#include <QPointer>

#include "app/qt/UrlOpener.h"

class QProcess;

namespace orvane {

// Made and owned by the application object when it is given no other opener. Owns the shells that
// still wait for an opener to end; they end with this, and the opener, and any browser it
// started, go on.
class DesktopUrlOpener : public UrlOpener {
public:
    DesktopUrlOpener() = default;
    ~DesktopUrlOpener() override;
    DesktopUrlOpener(const DesktopUrlOpener&) = delete;
    DesktopUrlOpener& operator=(const DesktopUrlOpener&) = delete;

    void Open(const QUrl& url, std::function<void()> failed) override;

private:
    QList<QPointer<QProcess>> m_openers;  // shells still waiting for their opener
};

}  // namespace orvane
