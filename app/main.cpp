// The program entry: sets up the application and runs the main window until it closes.
#include "fontdatabaseahead.h"
#include "language.h"
#include "mainfm.h"
#include "pixelfonts.h"
#include "startuppictures.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallTranslations(app, TranslationsFolder());
    const FontDatabaseAhead fonts;
    QApplication::setApplicationName(QStringLiteral("Quorbel Deluxe"));
    QApplication::setWindowIcon(ApplicationIcon());
    // Lets a dock or task bar match the window with the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORBEL_APP_ID));
    InstallFontSubstitutes();

    TMainForm mainForm;
    mainForm.show();
    return QApplication::exec();
}
