// The pictures the main window shows from its first frame: drawn into PNG files at build time.
#include "startuppictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace {

// Asked to find out a file's format, Qt's image reader first loads every image-format
// plugin installed (SVG, JPEG, GIF and more) to ask each of them; these files are PNG,
// which Qt reads itself, so the reader is told so and start-up loads none of them.
QPixmap readPng(const QString &file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

void addPicture(QIcon &icon, const QString &name, QIcon::Mode mode)
{
    const QString file = QStringLiteral(":/images/") + name;
    icon.addPixmap(readPng(file + QStringLiteral(".png")), mode);
    // As QIcon::addFile does, the "@2x" form is read only for a screen that shows it.
    if (qGuiApp->devicePixelRatio() > 1.0)
        icon.addPixmap(readPng(file + QStringLiteral("@2x.png")), mode);
}

} // namespace

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 64, 128})
        icon.addPixmap(readPng(QStringLiteral(":/images/appicon-%1.png").arg(size)));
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
