// The games played at scale: recording a game beside its statistics, and opening the Statistics window over them.
#include "benchtools.h"
#include "bestplay.h"
#include "gamehistory.h"
#include "gameresults.h"
#include "moves.h"
#include "programmodule.h"
#include "randomsource.h"
#include "registry.h"
#include "statisticsmodule.h"

#include <QApplication>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// A finished game of random choices: one roll a turn, the first open row scored.
Sheet randomGame(RandomSource &dice)
{
    Sheet game;
    while (!game.IsOver()) {
        game = Roll(game, DrawFaces(game, dice, [](int) {}))->sheet;
        int row = 1 + dice.draw(Row::Categories);
        while (game.IsUsed(row))
            row = row % Row::Categories + 1;
        game = *Score(game, row);
    }
    return game;
}

// What the program hands the window, over the bench's store.
class StoreSource : public HistorySource
{
public:
    HistoryRead read() override { return ReadGameHistory(registry); }
    void clear() override { ClearGameHistory(registry); }
    QString bestPlayFile() const override { return BestPlayFileIn(QCoreApplication::applicationDirPath() + u'/'); }
    QStringList rowNames() const override
    {
        QStringList names;
        for (int row = 1; row <= Row::Categories; ++row)
            names << QStringLiteral("Row %1").arg(row);
        return names;
    }

    TRegistry registry;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::max(10, atoi(argv[1])) : 10000;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    std::printf("Quorbel statistics benchmarks (%s build), %d games recorded\n\n", QUORBEL_BUILD_TYPE, games);

    // Recording: the whole save of a finished game, statistics and history in one transaction,
    // as the session makes it, on the one connection it keeps. The last 200 are timed, with the
    // history already long.
    SeededDice dice(20261216);
    StoreSource source;
    std::vector<double> recordMs;
    std::vector<double> statisticsMs;
    QElapsedTimer clock;
    for (int i = 0; i < games; ++i) {
        const Sheet game = randomGame(dice);
        GameRecord record = RecordOf(game, QDateTime::currentDateTime());
        record.figures = GameFigures{255.36, 20.0 + i % 30, double(game.GameTotal()) - 235.36 - i % 30};
        TConfigRec stats;
        clock.start();
        SaveFinishedGame(stats, game, source.registry,
                         [&record](TRegistry &same) { AppendGameHistory(same, record); });
        if (i >= games - 200)
            recordMs.push_back(clock.nsecsElapsed() / 1e6);
        // The same save without the history, between them: what the history adds to it.
        if (i >= games - 200) {
            clock.start();
            SaveFinishedGame(stats, game, source.registry);
            statisticsMs.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    const double record = Median(recordMs);
    const double statistics = Median(statisticsMs);
    std::printf("recording a game (median of 200)     %8.2f ms   budget 5 ms: %.2f of it\n", record, record / 5);
    std::printf("the statistics alone (median of 200) %8.2f ms   the history adds %.2f of that\n", statistics,
                record / statistics - 1);

    // Reading: what opening the window spends in the store, the checks of every record included.
    std::vector<double> readMs;
    for (int run = 0; run < 11; ++run) {
        clock.start();
        const HistoryRead read = source.read();
        readMs.push_back(clock.nsecsElapsed() / 1e6);
        if (int(read.games.size()) != games)
            return 1;
    }
    std::printf("reading the games (median of 11)     %8.2f ms\n", Median(readMs));

    // Opening: the module loaded (Qt Charts with it), the games read, every chart and table
    // made and the window drawn whole once; then opened again over the same games.
    QWidget owner;
    const auto open = reinterpret_cast<ShowStatisticsFunction>(
        ResolveProgramModule(StatisticsModuleFile, StatisticsModuleEntry));
    if (!open) {
        std::printf("the statistics module is missing\n");
        return 1;
    }
    std::vector<double> openMs;
    for (int run = 0; run < 11; ++run) {
        clock.start();
        QWidget *window = open(&owner, &source);
        window->grab();
        openMs.push_back(clock.nsecsElapsed() / 1e6);
        window->close();
        app.processEvents();
    }
    const double first = openMs.front();
    const double again = Median(std::vector<double>(openMs.begin() + 1, openMs.end()));
    std::printf("opening the window, first time       %8.2f ms   budget 200 ms: %.2f of it\n", first, first / 200);
    std::printf("opening it again (median of 10)      %8.2f ms   budget 200 ms: %.2f of it\n", again, again / 200);

    // Each other page as the player first turns to it: its charts and table made and drawn.
    // The longest of these and of an opening is the window's longest stall.
    QWidget *window = open(&owner, &source);
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("TabCharts"));
    double longestPage = 0;
    for (int page = 1; page < tabs->count(); ++page) {
        clock.start();
        tabs->setCurrentIndex(page);
        window->grab();
        const double ms = clock.nsecsElapsed() / 1e6;
        longestPage = std::max(longestPage, ms);
        std::printf("turning to \"%s\"%*s %8.2f ms\n", qPrintable(tabs->tabText(page)),
                    int(22 - tabs->tabText(page).size()), "", ms);
    }
    const double stall = std::max({first, again, longestPage});
    std::printf("longest stall of the window          %8.2f ms   budget 100 ms: %.2f of it\n", stall, stall / 100);
    return 0;
}
