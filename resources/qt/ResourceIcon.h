// Icons from the program's own PNG images.
#pragma once

#include <QIcon>
#include <QString>

namespace orvane {

// The icon of a PNG image in the program's resources, with the "@2x" image beside it (the same
// name with "@2x" before ".png") when a screen has twice the density and there is one. The images
// are read as PNG without probing: Qt would otherwise load every image-format plugin to ask each
// about the file, and the program's start would pay for it. The program's images are registered on
// the first call; every image the program shows is read here.
QIcon ResourceIcon(const QString& path);

}  // namespace orvane
