// The program entry: sets up the application and runs the main window until it closes.
#include "firstframe.h"
#include "fontdatabaseahead.h"
#include "gamefont.h"
#include "language.h"
#include "mainfm.h"
#include "plainmessage.h"
#include "startuppictures.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString translationProblem = InstallTranslations(app, TranslationsFolder());
    const FontDatabaseAhead fonts;
    QApplication::setApplicationName(QStringLiteral("Quorbel Deluxe"));
    QApplication::setWindowIcon(ApplicationIcon());
    // Lets a dock or task bar match the window with the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORBEL_APP_ID));
    InstallGameFont();

    TMainForm mainForm;
    mainForm.show();
    // Said over the window, once it shows.
    if (!translationProblem.isEmpty()) {
        AfterFirstFrame(&mainForm, [&mainForm, translationProblem] {
            ShowPlainMessage(&mainForm, QMessageBox::Warning, QApplication::applicationDisplayName(),
                             translationProblem);
        });
    }
    return QApplication::exec();
}
