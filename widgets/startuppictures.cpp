// The pictures the main window shows from its first frame, drawn at build time.
#include "startuppictures.h"

#include "startuppicturedata.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <utility>

namespace {

// The pixmap shares the compiled-in pixels rather than copying them.
QPixmap pixmapOf(const StartupPictureData &picture)
{
    QImage image(picture.pixels, picture.pixelSize, picture.pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(picture.ratio);
    return QPixmap::fromImage(std::move(image));
}

void addPicture(QIcon &icon, const QString &name, QIcon::Mode mode)
{
    // As QIcon::addFile does with "@2x" files, the denser forms are added only for a screen
    // that shows them; the icon then hands out the one drawn for the screen's scale.
    const bool highDensity = qGuiApp->devicePixelRatio() > 1.0;
    for (const StartupPictureData &picture : StartupPictureTable()) {
        if (QLatin1String(picture.name) == name && (picture.ratio == 1 || highDensity))
            icon.addPixmap(pixmapOf(picture), mode);
    }
}

} // namespace

QIcon ApplicationIcon()
{
    QIcon icon;
    addPicture(icon, QStringLiteral("appicon"), QIcon::Normal);
    return icon;
}

QIcon StartupIcon(const QString &name, const QString &disabledName)
{
    QIcon icon;
    addPicture(icon, name, QIcon::Normal);
    if (!disabledName.isEmpty())
        addPicture(icon, disabledName, QIcon::Disabled);
    return icon;
}
