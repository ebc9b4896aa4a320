// The program entry: sets up the application and runs the main window until it closes.
#include "mainfm.h"
#include "pixelfonts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorbel Deluxe"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/appicon.svg")));
    InstallFontSubstitutes();

    TMainForm mainForm;
    mainForm.show();
    return QApplication::exec();
}
