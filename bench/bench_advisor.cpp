// Times and sizes the advisor: solving the table, loading it, a turn's advice and one moment's
// choices, the memory added by the table and while advising, and a long run of games played by its best moves
// through the engine, whose mean must agree with the table's value of a game.
#include "advicetable.h"
#include "benchtools.h"
#include "bestmoves.h"
#include "moves.h"
#include "randomsource.h"
#include "sheetsolver.h"
#include "turnadvice.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <random>
#include <time.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The processor time of this thread: on a machine shared with other work the single-thread
// figures then count only our own work.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

long statusKib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').constFirst().toLong();
    }
    return -1;
}

// Starts a fresh peak: from here VmHWM is the largest resident size reached.
void resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// One game by the advisor's best moves; the sheets met at each turn's start go to `sheets`
// while it has room, so that it never grows.
int playGame(Sheet &game, const AdviceTable &table, RandomSource &dice, std::vector<AdvisorSheet> &sheets)
{
    game = Sheet();
    while (!game.IsOver()) {
        const AdvisorSheet sheet = SheetOf(game);
        if (sheets.size() < sheets.capacity())
            sheets.push_back(sheet);
        game = PlayTurnByBestMoves(game, TurnAdvice(table, sheet), dice);
    }
    return game.GameTotal();
}

} // namespace

int main(int argc, char *argv[])
{
    // Large blocks always go back to the system when freed: otherwise the C library, once the
    // repeated loads below have freed tables, keeps later ones in its heap, and the peaks
    // measured after them would miss what is allocated again in freed memory.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QCoreApplication app(argc, argv);
    const int games = argc > 1 ? std::max(2, atoi(argv[1])) : 20000;
    const QString file = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                  : QCoreApplication::applicationDirPath() + QStringLiteral("/Quorbel.advice");
    std::printf("Quorbel advisor benchmarks (%s build)\n\n", QUORBEL_BUILD_TYPE);

    Sheet game;
    SeededDice dice(20261215);
    std::vector<AdvisorSheet> sheets;
    sheets.reserve(20000);

    // Memory: everything the advice adds while games are played, the table included. The
    // table is loaded a few times over, one at a time, for the median of its loading.
    resetPeak();
    const long before = statusKib("VmRSS:");
    std::vector<double> loadSeconds;
    std::unique_ptr<AdviceTable> table;
    for (int load = 0; load < 21; ++load) {
        table.reset();
        const double loadStart = threadSeconds();
        QString whyNot;
        table = AdviceTable::load(file, AdviceRules::WithBonusRow, &whyNot);
        loadSeconds.push_back(threadSeconds() - loadStart);
        if (!table) {
            std::printf("FAILED: %s\n", qPrintable(whyNot));
            return 1;
        }
    }
    std::sort(loadSeconds.begin(), loadSeconds.end());
    const long addedByLoad = statusKib("VmRSS:") - before;
    long addedByOneGame = 0;

    // The policy run.
    double sum = 0;
    double squares = 0;
    Clock::time_point start = Clock::now();
    for (int g = 0; g < games; ++g) {
        const double total = playGame(game, *table, dice, sheets);
        sum += total;
        squares += total * total;
        if (g == 0)
            addedByOneGame = statusKib("VmRSS:") - before;
    }
    const double playSeconds = secondsSince(start);
    const long addedPeak = statusKib("VmHWM:") - before;
    const double mean = sum / games;
    const double spread = std::sqrt((squares - games * mean * mean) / (games - 1));
    const double standardError = spread / std::sqrt(double(games));
    const double expected = table->valueBetweenTurns(AdvisorSheet{});

    // A turn's advice, built for the sheets the games met.
    const std::size_t turns = sheets.size();
    double cpuStart = threadSeconds();
    double checksum = 0;
    for (std::size_t t = 0; t < turns; ++t)
        checksum += TurnAdvice(*table, sheets[t]).beforeFirstRoll();
    const double buildSeconds = (threadSeconds() - cpuStart) / double(turns);

    // One moment's choices: random dice after roll 1 (the most choices), 2 and 3.
    const std::size_t moments = 200000;
    std::vector<TurnAdvice> advice;
    for (std::size_t t = 0; t < 100; ++t)
        advice.emplace_back(*table, sheets[t * 13 % sheets.size()]);
    std::mt19937 faces(7);
    std::vector<std::array<int, DiceCount>> rolls(1024);
    for (auto &roll : rolls) {
        for (int &face : roll)
            face = std::uniform_int_distribution<int>(1, 6)(faces);
    }
    std::array<double, MaxRolls + 1> momentSeconds{};
    for (int rollNumber = 1; rollNumber <= MaxRolls; ++rollNumber) {
        cpuStart = threadSeconds();
        for (std::size_t m = 0; m < moments; ++m)
            checksum += advice[m % advice.size()].choices(rolls[m % rolls.size()], rollNumber).front().value;
        momentSeconds[std::size_t(rollNumber)] = (threadSeconds() - cpuStart) / double(moments);
    }

    // A moment as the advisor window shows it, over the turns the games met: every choice with
    // its loss against the best, how best play ends the turn, and the same for one selected
    // choice (the sixth of the list, or the last). At a turn's start, before its first roll,
    // the turn is solved and the sheet's left bonus chance read, as the window does.
    std::array<std::vector<double>, MaxRolls + 1> shownSeconds;
    const auto showMoment = [&](const TurnAdvice &turn, const std::array<int, DiceCount> &roll, int rollNumber) {
        const std::vector<Choice> choices = turn.choices(roll, rollNumber);
        double shown = turn.bestOutlook(roll, rollNumber).lane[0];
        for (const Choice &choice : choices)
            shown += choices.front().value - choice.value;
        if (!choices.empty())
            shown += turn.outlook(choices[std::min<std::size_t>(5, choices.size() - 1)], roll, rollNumber).lane[0];
        return shown;
    };
    // The coach solves each new turn in the memory of the turn before, as here.
    TurnAdvice turn(*table, sheets.back());
    for (std::size_t t = 0; t < std::min<std::size_t>(turns, 5000); ++t) {
        double momentStart = threadSeconds();
        turn.solveFor(sheets[t]);
        checksum += turn.beforeFirstRoll() + table->bonusChanceBetweenTurns(sheets[t]);
        shownSeconds[0].push_back(threadSeconds() - momentStart);
        for (int rollNumber = 1; rollNumber <= MaxRolls; ++rollNumber) {
            momentStart = threadSeconds();
            checksum += showMoment(turn, rolls[(t * MaxRolls + std::size_t(rollNumber)) % rolls.size()], rollNumber);
            shownSeconds[std::size_t(rollNumber)].push_back(threadSeconds() - momentStart);
        }
    }

    // Solving the whole table, on one thread and on two.
    std::array<double, 3> solveSeconds{};
    std::array<double, 3> solveCpuSeconds{};
    std::array<long, 3> solvePeak{};
    for (int threads = 1; threads <= 2; ++threads) {
        resetPeak();
        const long solveBefore = statusKib("VmRSS:");
        start = Clock::now();
        const std::clock_t cpuBefore = std::clock();
        const SolvedSheets solved = SolveSheets(AdviceRules::WithBonusRow, threads);
        solveSeconds[std::size_t(threads)] = secondsSince(start);
        solveCpuSeconds[std::size_t(threads)] = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
        solvePeak[std::size_t(threads)] = statusKib("VmHWM:") - solveBefore;
        checksum += solved.values[0] + solved.bonusChances[0];
    }

    std::printf("measure                                      count        result\n");
    std::printf("load the advice file (median)             %9zu   %9.1f µs\n", loadSeconds.size(),
                loadSeconds[loadSeconds.size() / 2] * 1e6);
    std::printf("turn advice built for a sheet            %9zu   %9.1f µs\n", turns, buildSeconds * 1e6);
    for (int rollNumber = 1; rollNumber <= MaxRolls; ++rollNumber)
        std::printf("all choices of a moment after roll %d      %9zu   %9.2f µs\n", rollNumber, moments,
                    momentSeconds[std::size_t(rollNumber)] * 1e6);
    std::printf("memory added by loading the table                1   %9.1f MiB\n", addedByLoad / 1024.0);
    std::printf("memory added once one game is played             1   %9.1f MiB\n", addedByOneGame / 1024.0);
    for (int rollNumber = 0; rollNumber <= MaxRolls; ++rollNumber) {
        std::vector<double> &times = shownSeconds[std::size_t(rollNumber)];
        std::sort(times.begin(), times.end());
        double total = 0;
        for (double time : times)
            total += time;
        if (rollNumber == 0)
            std::printf("moment shown: turn's start, turn solved  %9zu   %9.1f µs  (99th percentile %.1f µs)\n",
                        times.size(), total / double(times.size()) * 1e6, times[times.size() * 99 / 100] * 1e6);
        else
            std::printf("moment shown: after roll %d                %9zu   %9.1f µs  (99th percentile %.1f µs)\n",
                        rollNumber, times.size(), total / double(times.size()) * 1e6,
                        times[times.size() * 99 / 100] * 1e6);
    }
    std::printf("added peak memory while advising %5d games        %9.1f MiB\n", games, addedPeak / 1024.0);
    for (int threads = 1; threads <= 2; ++threads)
        std::printf("solve the whole table, %d thread%s              1   %9.2f s    (processor %.2f s, peak +%.1f MiB)\n",
                    threads, threads == 1 ? " " : "s", solveSeconds[std::size_t(threads)],
                    solveCpuSeconds[std::size_t(threads)], solvePeak[std::size_t(threads)] / 1024.0);
    std::printf("\nGames played by the best moves: %d in %.1f s, seed 20261215\n", games, playSeconds);
    std::printf("mean final total %.3f, standard deviation %.2f, standard error %.3f\n", mean, spread, standardError);
    std::printf("table's value of a game %.4f: the mean is %.2f standard errors away\n", expected,
                std::abs(mean - expected) / standardError);
    std::printf("(checksum %.1f)\n", checksum);
    return 0;
}
