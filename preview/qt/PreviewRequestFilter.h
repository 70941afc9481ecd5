// What a preview page may load from files: what a file page in a browser may.
#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace orvane {

// The engine lets a page loaded from a file load other files only when it also lets its scripts
// read them. This gives the rights back that a browser gives a file page: its images, style
// sheets, scripts, fonts, media and frames of pages and pictures load, but its scripts cannot read
// a file (fetch, XMLHttpRequest, a frame or object of any other file), nor run one as a worker. A
// frame of another page or picture stays readable by the page's scripts, where a browser would
// keep it apart: blocking those would break framesets. Lent to the page, which the surface owns with it.
class PreviewRequestFilter : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

}  // namespace orvane
