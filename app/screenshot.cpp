// Renders the main window to a PNG file, for the README, in the language the environment asks
// for: screenshot <file> [rolls [advisor-file [scores-file]]].
#include "highscoresfm.h"
#include "language.h"
#include "mainfm.h"
#include "pixelfonts.h"
#include "settings.h"
#include "startuppictures.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file.png> [rolls [advisor.png [scores.png]]]\n", argv[0]);
        return 2;
    }
    QApplication::setWindowIcon(ApplicationIcon());
    InstallFontSubstitutes();
    InstallTranslations(app, TranslationsFolder());

    TMainForm mainForm;
    mainForm.show();
    const int rolls = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    for (int i = 0; i < rolls; ++i)
        mainForm.findChild<QPushButton *>(QStringLiteral("ButtonRoll"))->click();
    if (argc > 3) {
        mainForm.findChild<QAction *>(QStringLiteral("ActionAdvisor"))->trigger();
        QWidget *advisor = mainForm.findChild<QWidget *>(QStringLiteral("TAdvisorForm"));
        if (!advisor || !advisor->grab().save(QString::fromLocal8Bit(argv[3])))
            return 1;
    }
    if (argc > 4) {
        TConfigRec config;
        LoadHighScores(config);
        LoadStatistics(config);
        THighScoresForm scores(config, 0, [] {}, &mainForm);
        scores.show();
        if (!scores.grab().save(QString::fromLocal8Bit(argv[4])))
            return 1;
    }
    return mainForm.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
