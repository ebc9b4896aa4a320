// What the statistics window draws, worked out from the games played and best play's figures.
#pragma once

#include "bestplay.h"
#include "gamerecord.h"

#include <vector>

// The mean of each value with the ones before it, over at most `window` values.
std::vector<double> MovingAverage(const std::vector<double> &values, int window);

// The share of games, in percent, whose totals fall in each band of `width` points from 0 up
// to the band of the highest total either side reached; totals of `top` and more (a multiple
// of the width) share the last band, so a rare huge total does not spread the chart thin.
struct TotalBands
{
    int width = 0;
    std::vector<double> player;
    std::vector<double> bestPlay;
};
TotalBands BandsOfTotals(const std::vector<GameRecord> &games, const BestPlay &best, int width, int top);

// A line of the sheet as the player scores it on average and as best play does: rows 1 to 13,
// then the left bonus, then the bonus row.
struct RowAverage
{
    double player = 0;
    double bestPlay = 0;
};
constexpr int AveragedLines = Row::Categories + 2;
std::vector<RowAverage> RowAverages(const std::vector<GameRecord> &games, const BestPlay &best);
