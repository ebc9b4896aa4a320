// Build tool: draws SVG pictures exactly as the game would draw them through QIcon and writes
// their pixels into a C++ source, so the game shows them without an SVG renderer, an image
// decoder or a file read.
//
//   render-picture <out.cpp> <picture.svg>:<name>:<size>:<device pixel ratio> ...
//   render-picture --icon <out.ico> <picture.svg> <size> ...   (a Windows icon file)
#include <QBuffer>
#include <QDataStream>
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

// An icon file holding the picture at each size as PNG, which Windows reads since Vista.
bool writeIconFile(const QString &file, const QString &svg, const QList<int> &sizes)
{
    QList<QByteArray> images;
    for (int size : sizes) {
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        if (size < 1 || size > 256 || !QIcon(svg).pixmap(QSize(size, size), 1.0).save(&png, "PNG"))
            return false;
        images.append(png.data());
    }
    QByteArray icon;
    QDataStream out(&icon, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = 6 + 16 * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        // A size of 256 is written as 0; 32 bits a pixel, one plane.
        const auto side = quint8(sizes[i] % 256);
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(images[i].size()) << offset;
        offset += images[i].size();
    }
    for (const QByteArray &image : images)
        out.writeRawData(image.constData(), int(image.size()));
    QFile ico(file);
    return ico.open(QIODevice::WriteOnly) && ico.write(icon) == icon.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc >= 5 && QByteArray(argv[1]) == "--icon") {
        QList<int> sizes;
        for (int i = 4; i < argc; ++i)
            sizes.append(QByteArray(argv[i]).toInt());
        if (!writeIconFile(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), sizes)) {
            std::fprintf(stderr, "%s: could not draw %s into %s\n", argv[0], argv[3], argv[2]);
            return 1;
        }
        return 0;
    }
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
