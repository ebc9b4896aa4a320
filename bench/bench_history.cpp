// The window's longest waits on a long history: the end of a game, reading the games, setting damaged ones aside.
#include "benchtools.h"
#include "gamehistory.h"
#include "gamesession.h"
#include "historycolumns.h"
#include "registry.h"
#include "sqlitestatement.h"
#include "stallwatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// The window waits on the session: these are the calls it makes, timed as it would wait.
constexpr double Budget = 100;

double timed(const std::function<void()> &call)
{
    QElapsedTimer clock;
    clock.start();
    call();
    return clock.nsecsElapsed() / 1e6;
}

// A history of `games` records written straight into the store in one transaction, so that a
// long one is made in seconds; damaged ones are copies with a total that is no number.
void fillHistory(const QString &file, int games, int damaged)
{
    TRegistry registry(file);
    registry.BeginTransaction();
    SeededDice dice(20270104);
    GameRecord record;
    record.figures = GameFigures{255.36, 20, -5};
    for (int i = 0; i < games; ++i) {
        record.finished = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(i * 60);
        record.rows = {};
        record.rows[12] = dice.draw(31);
        record.total = record.rows[12];
        AppendGameHistory(registry, record);
    }
    QByteArray copied;
    for (const HistoryColumn &column : HistoryColumns())
        copied += (copied.isEmpty() ? "" : ", ")
                  + QByteArray(column.field == &GameRecord::total ? "'many'" : column.name);
    execSql(registry.Connection(), ("INSERT INTO games_played (" + HistoryColumnList() + ") SELECT " + copied
                                    + " FROM games_played LIMIT " + QByteArray::number(damaged))
                                       .constData());
    registry.CommitTransaction();
}

// A game played through the session to its end, its first roll made; the last scoring is the
// end of the game.
double endOfGame(GameSession &session)
{
    for (int turn = 1; turn < Row::Categories; ++turn) {
        if (turn > 1)
            session.rollDice();
        int row = 1;
        while (session.sheet().IsUsed(row))
            ++row;
        session.scoreRow(row);
    }
    session.rollDice();
    int row = 1;
    while (session.sheet().IsUsed(row))
        ++row;
    return timed([&] { session.scoreRow(row); });
}

struct Stalls
{
    double asideOnThread = 0;
    double asideAhead = 0;
    double readOnThread = 0;
    double firstRoll = 0;
    double readAhead = 0;
    double endOfGame = 0;
    double readAgain = 0;
};

// The game pauses before each re-rolled die, a draw from 0 to 9 ms; these dice ask for none, so
// a roll's time is the history's alone.
class UnpausedDice : public SeededDice
{
public:
    using SeededDice::SeededDice;
    int draw(int range) override { return range == 10 ? 0 : SeededDice::draw(range); }
};

std::unique_ptr<GameSession> newSession()
{
    auto session = std::make_unique<GameSession>(QStringLiteral("/nonexistent/"));
    session->setRandomSource(std::make_unique<UnpausedDice>(7));
    session->loadSettings();
    return session;
}

// The games asked for as the window asks: the longest the window's thread stops until they
// have come.
double opened(GameSession &session, HistoryRead *read = nullptr)
{
    std::optional<HistoryRead> arrived;
    const QMetaObject::Connection connection = QObject::connect(
        &session, &GameSession::gameHistoryRead, [&arrived](const HistoryRead &games) { arrived = games; });
    StallWatch watch;
    double stall = 0;
    if (!watch.watch([&session] { session.requestGameHistory(); }, [&arrived] { return arrived.has_value(); }, 60000,
                     &stall))
        std::printf("the games never came\n");
    QObject::disconnect(connection);
    if (read && arrived)
        *read = *arrived;
    return stall;
}

// The history opened a while after the first roll, as a player would: the reading ahead is done.
double openedAfterTheFirstRoll(GameSession &session, double *roll)
{
    *roll = timed([&] { session.rollDice(); });
    QThread::sleep(2);
    return opened(session);
}

double longest(const std::vector<double> &values)
{
    return *std::max_element(values.begin(), values.end());
}

Stalls measure(int games)
{
    Stalls stalls;
    for (const bool ahead : {false, true}) {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QString file = TRegistry::defaultDatabaseFile();
        TRegistry(file).OpenKey(QStringLiteral("Software\\Tamberlyn\\Quorbel Deluxe"), true);
        fillHistory(file, games, games);
        // The first opening sets the damaged copies aside.
        std::unique_ptr<GameSession> session = newSession();
        double roll = 0;
        if (ahead)
            stalls.asideAhead = openedAfterTheFirstRoll(*session, &roll);
        else
            stalls.asideOnThread = opened(*session);
        if (ahead)
            continue;
        // Openings in programs started afresh; then, with the window open, the end of a game
        // and the games read again with it.
        std::vector<double> onThread, rolls, aheads, ends, agains;
        for (int run = 0; run < 5; ++run) {
            session = newSession();
            onThread.push_back(opened(*session));
            session = newSession();
            aheads.push_back(openedAfterTheFirstRoll(*session, &roll));
            rolls.push_back(roll);
            ends.push_back(endOfGame(*session));
            HistoryRead read;
            agains.push_back(opened(*session, &read));
            if (int(read.games.size()) != games + run + 1)
                std::printf("read %zu of %d\n", read.games.size(), games + run + 1);
        }
        stalls.readOnThread = longest(onThread);
        stalls.firstRoll = longest(rolls);
        stalls.readAhead = longest(aheads);
        stalls.endOfGame = longest(ends);
        stalls.readAgain = longest(agains);
    }
    return stalls;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1000, atoi(argv[1])) : 100000;
    std::printf("Quorbel history benchmarks (%s build): the longest wait of the window's thread\n\n",
                QUORBEL_BUILD_TYPE);
    const Stalls small = measure(games / 100);
    const Stalls large = measure(games);
    const auto line = [&](const char *what, double ofSmall, double ofLarge) {
        std::printf("%-44s %9.2f ms   budget %.0f ms: %.2f of it   %6.1fx the wait with %d\n", what, ofLarge, Budget,
                    ofLarge / Budget, ofLarge / ofSmall, games / 100);
    };
    std::printf("with %d games in the history, and as many damaged at first (the longest of 5):\n", games);
    line("setting the damaged ones aside", small.asideAhead, large.asideAhead);
    line("  the same opened before any roll", small.asideOnThread, large.asideOnThread);
    line("the first roll, which starts the reading", small.firstRoll, large.firstRoll);
    line("opening the history after it", small.readAhead, large.readAhead);
    line("  opening it before any roll", small.readOnThread, large.readOnThread);
    line("the end of a game", small.endOfGame, large.endOfGame);
    line("reading it again after the game", small.readAgain, large.readAgain);
    return 0;
}
