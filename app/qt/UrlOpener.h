// Opening a URL in the desktop's web browser: the desktop's own way, or a test's.
#pragma once

#include <functional>

class QUrl;

namespace orvane {

// Given to the application object, which does not own it (see AppServices), and lent to the main
// frame's preview.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Opens url in the desktop's web browser. When no browser could be started, `failed` runs once:
    // at once, or from the event loop when the attempt has ended, but never after this opener ends.
    virtual void Open(const QUrl& url, std::function<void()> failed) = 0;
};

}  // namespace orvane
