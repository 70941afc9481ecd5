// What a preview page may load from files: what a file page in a browser may.
#include "preview/qt/PreviewRequestFilter.h"

namespace orvane {

void PreviewRequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info) {
    if (!info.requestUrl().isLocalFile()) return;
    switch (info.resourceType()) {
        case QWebEngineUrlRequestInfo::ResourceTypeXhr:  // fetch too
        case QWebEngineUrlRequestInfo::ResourceTypeWorker:
        case QWebEngineUrlRequestInfo::ResourceTypeSharedWorker:
        case QWebEngineUrlRequestInfo::ResourceTypeServiceWorker:
        case QWebEngineUrlRequestInfo::ResourceTypePrefetch:
        case QWebEngineUrlRequestInfo::ResourceTypePing:
        case QWebEngineUrlRequestInfo::ResourceTypeCspReport:
        case QWebEngineUrlRequestInfo::ResourceTypePluginResource:
            info.block(true);
            break;
        default:
            break;
    }
}

}  // namespace orvane
