// What a preview page may load from files: what a file page in a browser may.
#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace orvane {

// The engine lets a page loaded from a file load other files only when it also lets its scripts
// read them. This gives the rights back that a browser gives a file page: its images, style
// sheets, scripts, fonts, media and frames load, but its scripts cannot read a file (fetch,
// XMLHttpRequest), nor run one as a worker. Lent to the page, which the surface owns with it.
class PreviewRequestFilter : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

}  // namespace orvane
