// How long the advisor takes to be ready: reading its table at start-up, and Ctrl+H to advice on show.
#include "benchtools.h"
#include "gamefont.h"
#include "mainfm.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    // A private store, so the runs never touch the player's own settings.
    QTemporaryDir store;
    qputenv("XDG_CONFIG_HOME", store.path().toLocal8Bit());
    // Qt picks its platform plugin while QApplication is constructed, so this must come first; a
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallGameFont();
    // atoi gives 0 for text that is not a number, which becomes one run, so the medians have at
    // least one time.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    std::vector<double> load, opening;
    for (int run = 0; run < runs; ++run) {
        // A new window each run makes every opening timed below a first one.
        TMainForm form;
        form.show();
        // Handles the events pending from show() now, so they don't count in the load time.
        QApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        form.session().setAdviceFile(form.AppDir + QStringLiteral("Quorbel.advice"));
        form.session().coach();
        // Nanoseconds to milliseconds: 2,500,000 becomes 2.5.
        load.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        form.findChild<QAction *>(QStringLiteral("ActionAdvisor"))->trigger();
        auto *advisor = form.findChild<QWidget *>(QStringLiteral("TAdvisorForm"));
        QApplication::processEvents();
        // Renders the window at once, so the time includes painting even with no screen.
        advisor->grab();
        opening.push_back(timer.nsecsElapsed() / 1e6);
        // Checked after the time is taken, so the lookup adds nothing to it.
        if (!advisor->findChild<QLabel *>(QStringLiteral("LabelExpected"))->text().startsWith(u"Expected")) {
            std::puts("FAILED: the advisor showed no advice");
            return 1;
        }
        advisor->close();
    }
    std::printf("Advisor readiness, median of %d runs (%s build)\n\n", runs, QUORBEL_BUILD_TYPE);
    std::printf("%-44s %10.2f ms\n", "reading the table (at the first roll)", Median(load));
    std::printf("%-44s %10.2f ms\n", "Ctrl+H to advice painted (first opening)", Median(opening));
    return 0;
}
