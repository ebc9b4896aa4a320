// Build tool: draws an SVG picture into a PNG file exactly as the game would draw it through
// QIcon, so the game can show its pictures without loading the SVG renderer.
//
//   render-picture <picture.svg> <picture.png> <width> <height> <device pixel ratio>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s <picture.svg> <picture.png> <width> <height> <device pixel ratio>\n",
                     argv[0]);
        return 2;
    }
    const QSize size(QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt());
    const QPixmap pixmap = QIcon(QString::fromLocal8Bit(argv[1])).pixmap(size, QByteArray(argv[5]).toDouble());
    if (pixmap.isNull() || !pixmap.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: could not draw %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
