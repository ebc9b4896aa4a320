// The games played at scale: recording a game beside its statistics, and opening the Statistics window over them.
#include "benchtools.h"
#include "bestplay.h"
#include "gamehistory.h"
#include "gamefont.h"
#include "gameresults.h"
#include "mainfm.h"
#include "moves.h"
#include "programmodule.h"
#include "randomsource.h"
#include "registry.h"
#include "stallwatch.h"
#include "statisticsmodule.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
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

// What the program hands the window, over the bench's store: the games as read once, handed
// over at once, so that an opening's time is the window's own (the game reads them off the
// window's thread).
class StoreSource : public HistorySource
{
public:
    void read(std::function<void(const HistoryRead &)> arrived) override { arrived(games); }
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
    HistoryRead games;
};

// The Statistics window opened from the game before its first roll, as the player opens it:
// the longest the window's thread stops from the command until the games are on show, and
// whether they came within 30 s.
bool openedFromTheGame(int games, double *stall)
{
    TMainForm form;
    form.show();
    QApplication::processEvents();
    QAction *command = form.findChild<QAction *>(QStringLiteral("ActionStatistics"));
    const QString recorded = QStringLiteral("%1 games recorded").arg(games);
    const auto shown = [&form, &recorded] {
        const auto *window = form.findChild<QWidget *>(QStringLiteral("StatisticsFM"));
        const auto *summary = window ? window->findChild<QLabel *>(QStringLiteral("LabelSummary")) : nullptr;
        return summary && summary->text().startsWith(recorded);
    };
    StallWatch watch;
    return watch.watch([command] { command->trigger(); }, shown, 30000, stall);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallGameFont();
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
        const HistoryRead read = ReadGameHistory(source.registry);
        readMs.push_back(clock.nsecsElapsed() / 1e6);
        if (int(read.games.size()) != games)
            return 1;
    }
    std::printf("reading the games (median of 11)     %8.2f ms\n", Median(readMs));

    // From the game: the first opening loads the module and Qt Charts, the second finds them
    // loaded; each is a program started afresh, its history not yet read.
    double fromTheGame = 0;
    for (const char *what : {"from the game, first time", "from the game, again"}) {
        double stall = 0;
        if (!openedFromTheGame(games, &stall)) {
            std::printf("the window opened from the game showed no games\n");
            return 1;
        }
        std::printf("opening %-29s %8.2f ms   the longest stall of the window's thread; budget 100 ms: %.2f of it\n",
                    what, stall, stall / 100);
        fromTheGame = std::max(fromTheGame, stall);
    }

    // Opening over the games read: the window made, the page on show with its charts and table
    // made and the window drawn whole once; then opened again over the same games.
    source.games = ReadGameHistory(source.registry);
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
    std::printf("opening over the games read, first   %8.2f ms   budget 200 ms: %.2f of it\n", first, first / 200);
    std::printf("opening it again (median of 10)      %8.2f ms   budget 200 ms: %.2f of it\n", again, again / 200);

    // Each other page as the player first turns to it: its charts and table made and drawn.
    // The longest of these and of the openings is the window's longest stall.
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
    const double stall = std::max({fromTheGame, first, again, longestPage});
    std::printf("longest stall of the window          %8.2f ms   budget 100 ms: %.2f of it\n", stall, stall / 100);
    return 0;
}
