// The floor for bench_startup: the simplest window Qt Widgets can show, of the main
// window's fixed size, in a program that links Qt Widgets and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(332, 376);
    window.show();
    return QApplication::exec();
}
