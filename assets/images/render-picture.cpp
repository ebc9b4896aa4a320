// Build tool: draws SVG pictures exactly as the game would draw them through QIcon and writes
// their pixels into a C++ source, so the game shows them without an SVG renderer, an image
// decoder or a file read.
//
//   render-picture <out.cpp> <picture.svg>:<name>:<size>:<device pixel ratio> ...
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdio>

namespace {

// The pixels the game showed when it read these pictures from PNG files: drawn, stored
// without premultiplied alpha as PNG holds them, then premultiplied as a pixmap keeps them.
QImage drawnPicture(const QString &svg, int size, double ratio)
{
    const QPixmap pixmap = QIcon(svg).pixmap(QSize(size, size), ratio);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (pixmap.isNull() || !pixmap.save(&png, "PNG"))
        return QImage();
    return QImage::fromData(png.data(), "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QByteArray escaped(const QImage &image)
{
    QByteArray text;
    text.reserve(image.sizeInBytes() * 4);
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (qsizetype x = 0; x < image.bytesPerLine(); ++x)
            text += "\\x" + QByteArray::number(line[x], 16).rightJustified(2, '0');
        text += "\"\n    \"";
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <out.cpp> <picture.svg>:<name>:<size>:<ratio> ...\n", argv[0]);
        return 2;
    }
    QByteArray arrays;
    QByteArray table;
    for (int i = 2; i < argc; ++i) {
        const QList<QByteArray> fields = QByteArray(argv[i]).split(':');
        if (fields.size() != 4) {
            std::fprintf(stderr, "%s: not <picture.svg>:<name>:<size>:<ratio>: %s\n", argv[0], argv[i]);
            return 2;
        }
        const QByteArray &name = fields[1];
        const int size = fields[2].toInt();
        const double ratio = fields[3].toDouble();
        const QImage image = drawnPicture(QString::fromLocal8Bit(fields[0]), size, ratio);
        if (image.isNull()) {
            std::fprintf(stderr, "%s: could not draw %s\n", argv[0], fields[0].constData());
            return 1;
        }
        const QByteArray array = "picture" + QByteArray::number(i - 2);
        arrays += "alignas(16) const unsigned char " + array + "[] =\n    \"" + escaped(image) + "\";\n";
        table += "    {\"" + name + "\", " + QByteArray::number(size) + ", " + QByteArray::number(ratio) + ", "
                 + QByteArray::number(image.width()) + ", " + array + "},\n";
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    const QByteArray source = "// Made by quorbel_render_picture at build time: the start-up pictures' pixels.\n"
                              "#include \"startuppicturedata.h\"\n\nnamespace {\n\n"
                              + arrays + "const StartupPictureData pictures[] = {\n" + table
                              + "};\n\n} // namespace\n\n"
                                "std::span<const StartupPictureData> StartupPictureTable()\n{\n"
                                "    return pictures;\n}\n";
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size()) {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
