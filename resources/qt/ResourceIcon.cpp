// Icons from the program's own PNG images.
#include "resources/qt/ResourceIcon.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

// The program's images are a resource file compiled into a static library, so it is registered by
// hand, once, before the first image is read. The registration macro must stand outside any
// namespace.
static void RegisterProgramImages() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)registered;
}

namespace orvane {

namespace {

// Without format detection the reader goes straight to Qt's own PNG reader; with it, every
// image-format plugin would first be loaded and asked whether it would rather read the file.
QImage ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

QIcon ResourceIcon(const QString& path) {
    RegisterProgramImages();
    QIcon icon;
    const QImage normal = ReadPng(path);
    if (normal.isNull()) return icon;
    icon.addPixmap(QPixmap::fromImage(normal));
    // The dense image only where a screen can show it.
    if (qApp && qApp->devicePixelRatio() > 1.0 && path.endsWith(QLatin1String(".png"))) {
        QString densePath = path;
        densePath.insert(densePath.size() - 4, QLatin1String("@2x"));
        QImage dense = ReadPng(densePath);
        if (!dense.isNull()) {
            dense.setDevicePixelRatio(2.0);
            icon.addPixmap(QPixmap::fromImage(dense));
        }
    }
    return icon;
}

}  // namespace orvane
