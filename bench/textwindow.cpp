// A second floor for bench_startup: the empty window with one line of text in Qt's default
// font, which makes it read the font configuration, load a face and draw glyphs as any
// window with text has to. Qt Widgets alone, like the empty window.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Quorbel Deluxe"));
    window.setFixedSize(332, 376);
    window.show();
    return QApplication::exec();
}
