// What the statistics window draws, worked out from the games played and best play's figures.
#include "historyfigures.h"

#include <algorithm>

// Prepares plain numbers for drawing: a running mean, the share of games in each band of totals,
// and the mean of each scoring line, the last two with the player beside best play. Nothing is
// kept between calls. The window and the band width must be at least 1, as both are divided by.
// With a window of 3, the values 10, 20, 60, 40 give 10, 15, 30, 40.
std::vector<double> MovingAverage(const std::vector<double> &values, int window)
{
    std::vector<double> averages;
    averages.reserve(values.size());
    double sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += values[i];
        if (i >= std::size_t(window))
            sum -= values[i - std::size_t(window)];
        averages.push_back(sum / double(std::min(i + 1, std::size_t(window))));
    }
    return averages;
}

TotalBands BandsOfTotals(const std::vector<GameRecord> &games, const BestPlay &best, int width, int top)
{
    TotalBands bands;
    bands.width = width;
    // An empty vector is tested for because its unsigned size less one would wrap to a huge total.
    std::size_t highest = best.totals.empty() ? 0 : best.totals.size() - 1;
    for (const GameRecord &game : games)
        highest = std::max(highest, std::size_t(std::max(0, game.total)));
    // The last band also takes everything above it: with width 50, top 400 and a highest total of
    // 470 there are nine bands, and 470 falls in the one starting at 400.
    const std::size_t count = std::min(highest, std::size_t(top)) / std::size_t(width) + 1;
    const auto bandOf = [&](std::size_t total) { return std::min(total / std::size_t(width), count - 1); };
    bands.player.assign(count, 0.0);
    bands.bestPlay.assign(count, 0.0);
    for (const GameRecord &game : games)
        bands.player[bandOf(std::size_t(std::max(0, game.total)))] += 100.0 / double(games.size());
    for (std::size_t total = 0; total < best.totals.size(); ++total)
        bands.bestPlay[bandOf(total)] += 100.0 * double(best.totals[total]) / double(best.games);
    return bands;
}

std::vector<RowAverage> RowAverages(const std::vector<GameRecord> &games, const BestPlay &best)
{
    std::vector<RowAverage> lines(AveragedLines);
    for (int row = 1; row <= Row::Categories; ++row)
        lines[std::size_t(row - 1)].bestPlay = best.rows[std::size_t(row - 1)].mean;
    lines[Row::Categories].bestPlay = best.leftBonus.mean;
    lines[Row::Categories + 1].bestPlay = best.bonusRow.mean;
    // Best play's side is already filled in, so it can be shown before any game is played, and the
    // division below never meets zero.
    if (games.empty())
        return lines;
    const double share = 1.0 / double(games.size());
    for (const GameRecord &game : games) {
        for (int row = 1; row <= Row::Categories; ++row)
            lines[std::size_t(row - 1)].player += game.row(row) * share;
        lines[Row::Categories].player += game.leftBonus * share;
        lines[Row::Categories + 1].player += game.bonusRow * share;
    }
    return lines;
}
