// The build's maker of best play's figures: many games played by the advisor's best moves.
#include "advicetable.h"
#include "bestmoves.h"
#include "bestplay.h"
#include "moves.h"
#include "randomsource.h"
#include "turnadvice.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <thread>

namespace {

constexpr int Games = 200000;
constexpr uint64_t Seed = 20261216;

// Each game has dice of its own, so the figures do not depend on how the games are shared
// out among threads; splitmix64 keeps the state of so many sources small.
class GameDice : public RandomSource
{
public:
    explicit GameDice(uint64_t seed = 0)
        : m_state(seed)
    {}
    int draw(int range) override
    {
        // The top of the 64-bit range is drawn again, so every face is equally likely.
        const uint64_t limit = UINT64_MAX - UINT64_MAX % uint64_t(range);
        uint64_t value = 0;
        do
            value = next();
        while (value >= limit);
        return int(value % uint64_t(range));
    }

private:
    uint64_t next()
    {
        uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    uint64_t m_state;
};

struct PlayedGame
{
    Sheet sheet;
    GameDice dice;
};

void playTurn(PlayedGame &game, const TurnAdvice &advice)
{
    game.sheet = PlayTurnByBestMoves(game.sheet, advice, game.dice);
}

// Turn by turn, the games on the same sheet share one solved turn: early turns meet few sheets,
// so most of the solving is saved there.
void playAll(std::vector<PlayedGame> &games, const AdviceTable &table, int threads)
{
    std::vector<std::pair<std::size_t, int>> order(games.size());
    for (int turn = 0; turn < Row::Categories; ++turn) {
        for (std::size_t i = 0; i < games.size(); ++i)
            order[i] = {SheetLayout::indexOf(SheetOf(games[i].sheet)), int(i)};
        std::sort(order.begin(), order.end());
        std::vector<std::size_t> groupStarts;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i == 0 || order[i].first != order[i - 1].first)
                groupStarts.push_back(i);
        }
        groupStarts.push_back(order.size());
        std::atomic<std::size_t> nextGroup{0};
        const auto work = [&] {
            for (std::size_t group = nextGroup++; group + 1 < groupStarts.size(); group = nextGroup++) {
                const std::size_t first = groupStarts[group];
                const TurnAdvice advice(table, SheetOf(games[std::size_t(order[first].second)].sheet));
                for (std::size_t i = first; i < groupStarts[group + 1]; ++i)
                    playTurn(games[std::size_t(order[i].second)], advice);
            }
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t)
            pool.emplace_back(work);
        work();
        for (std::thread &thread : pool)
            thread.join();
    }
}

// Mean and standard error of the mean of one figure over all games.
template<typename Figure>
Estimate estimateOf(const std::vector<PlayedGame> &games, Figure figure)
{
    const double n = double(games.size());
    double sum = 0;
    double squares = 0;
    for (const PlayedGame &game : games) {
        const double value = figure(game.sheet);
        sum += value;
        squares += value * value;
    }
    const double mean = sum / n;
    const double variance = std::max(0.0, (squares - n * mean * mean) / (n - 1));
    return {mean, std::sqrt(variance / n)};
}

BestPlay figuresOf(const std::vector<PlayedGame> &games)
{
    BestPlay figures;
    figures.games = int64_t(games.size());
    figures.total = estimateOf(games, [](const Sheet &s) { return double(s.GameTotal()); });
    for (int row = 1; row <= Row::Categories; ++row)
        figures.rows[std::size_t(row - 1)] = estimateOf(games, [row](const Sheet &s) { return double(s.Value(row)); });
    figures.leftBonus = estimateOf(games, [](const Sheet &s) { return double(s.LeftBonus()); });
    figures.bonusRow = estimateOf(games, [](const Sheet &s) { return double(s.BonusQuorbel()); });
    for (const PlayedGame &game : games) {
        const auto total = std::size_t(game.sheet.GameTotal());
        if (figures.totals.size() <= total)
            figures.totals.resize(total + 1);
        ++figures.totals[total];
    }
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    QTextStream err(stderr);
    if (arguments.size() != 2) {
        err << "usage: quorbel_bestplay_gen <advice file> <best play file>\n";
        return 2;
    }
    QString whyNot;
    const std::unique_ptr<AdviceTable> table = AdviceTable::load(arguments[0], AdviceRules::WithBonusRow, &whyNot);
    if (!table) {
        err << whyNot << '\n';
        return 1;
    }
    std::vector<PlayedGame> games(Games);
    for (std::size_t i = 0; i < games.size(); ++i)
        games[i].dice = GameDice(Seed * 1000003 + i);
    playAll(games, *table, int(std::max(1u, std::thread::hardware_concurrency())));

    QSaveFile out(arguments[1]);
    if (!out.open(QIODevice::WriteOnly) || out.write(BestPlayText(figuresOf(games))) < 0 || !out.commit()) {
        err << out.errorString() << '\n';
        return 1;
    }
    return 0;
}
