// Renders the main window to a PNG file, for the README, in the language the environment asks
// for: screenshot [--dark] <file> [rolls [advisor-file [scores-file]]]; --dark shows it on a
// dark desktop's palette.
#include "gamefont.h"
#include "highscoresfm.h"
#include "language.h"
#include "mainfm.h"
#include "gamesession.h"
#include "startuppictures.h"

#include <QAction>
#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

// The palette a dark GNOME desktop gives Qt programs.
QPalette DarkPalette()
{
    const QColor face(0x35, 0x35, 0x35);
    const QColor text(0xee, 0xee, 0xee);
    // Built from the face colour alone, the palette derives its other roles from it; the calls
    // below replace those that need their own shade.
    QPalette palette(face);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4a));
    palette.setColor(QPalette::Dark, QColor(0x23, 0x23, 0x23));
    return palette;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool dark = argc > 1 && std::strcmp(argv[1], "--dark") == 0;
    if (dark) {
        --argc;
        ++argv;
        QApplication::setPalette(DarkPalette());
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s [--dark] <file.png> [rolls [advisor.png [scores.png]]]\n", argv[0]);
        return 2;
    }
    QApplication::setWindowIcon(ApplicationIcon());
    InstallGameFont();
    // A picture of a language must not come out in English.
    if (const QString problem = InstallTranslations(app, TranslationsFolder()); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }

    TMainForm mainForm;
    mainForm.show();
    const int rolls = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    for (int i = 0; i < rolls; ++i)
        mainForm.session().rollDice();
    if (argc > 3) {
        mainForm.findChild<QAction *>(QStringLiteral("ActionAdvisor"))->trigger();
        QWidget *advisor = mainForm.findChild<QWidget *>(QStringLiteral("TAdvisorForm"));
        if (!advisor || !advisor->grab().save(QString::fromLocal8Bit(argv[3])))
            return 1;
    }
    if (argc > 4) {
        THighScoresForm scores(mainForm.session().config(), 0, [] {}, &mainForm);
        scores.show();
        if (!scores.grab().save(QString::fromLocal8Bit(argv[4])))
            return 1;
    }
    return mainForm.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
