// The module's entry: the browser engine that draws the live preview.
#pragma once

#include <QObject>

#include "framework/qt/PreviewEngine.h"

class QWebEngineProfile;

namespace orvane {

// The object the plugin loader makes. Owns the profile every preview page shares: off the record
// (no cache, cookies or storage on disk), made when the first surface is.
class WebPreviewEngine : public QObject, public PreviewEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVANE_PREVIEW_ENGINE_IID FILE "WebPreviewEngine.json")
    Q_INTERFACES(orvane::PreviewEngine)
public:
    WebPreviewEngine();
    ~WebPreviewEngine() override;

    std::unique_ptr<PreviewSurface> MakeSurface(QWidget* parent) override;

private:
    QWebEngineProfile* m_profile = nullptr;
};

}  // namespace orvane
