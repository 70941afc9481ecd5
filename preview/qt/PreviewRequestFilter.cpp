// What a preview page may load from files: what a file page in a browser may.
#include "preview/qt/PreviewRequestFilter.h"

#include <QFileInfo>
#include <QStringList>

namespace orvane {
namespace {

// What a frame or an object may show from a file: pages and pictures. The engine makes every file
// the page's own, so a frame showing any other file would let the page's scripts read it.
bool IsPageOrPicture(const QUrl& url) {
    static const QStringList kSuffixes = {"htm", "html", "xhtml", "xht",  "shtml", "svg", "png",
                                          "jpg", "jpeg", "gif",   "webp", "avif",  "bmp", "ico"};
    return kSuffixes.contains(QFileInfo(url.path()).suffix().toLower());
}

}  // namespace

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
        case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
        case QWebEngineUrlRequestInfo::ResourceTypeObject:
            if (!IsPageOrPicture(info.requestUrl())) info.block(true);
            break;
        default:
            break;
    }
}

}  // namespace orvane
